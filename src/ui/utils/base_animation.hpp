#pragma once
// An animation written for one view class T: the sequencer's target reaches it cast to T
// (none when the target is not a T).
#include <type_traits>

#include "framework/views/scene_view.hpp"
#include "ui/utils/ianimation.hpp"

namespace vora {

/// Base of animations of views of type T.
template <class T>
class BaseAnimation : public IAnimation {
    static_assert(std::is_base_of_v<SceneView, T> && !std::is_same_v<SceneView, T>,
                  "an animation is written for a concrete view class");

public:
    float Execute(SceneView* target) final { return Execute(dynamic_cast<T*>(target)); }
    /// Starts the animation on the view (none when the target is not a T); returns its duration.
    virtual float Execute(T* target) = 0;
};

}  // namespace vora
