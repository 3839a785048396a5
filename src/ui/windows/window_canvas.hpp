#pragma once
// Marks the window layer: every window object and the dimming layer live under this object.
#include <memory>

#include "engine/runtime/component.hpp"
#include "engine/runtime/scene_object.hpp"
#include "ui/windows/life_token.hpp"

namespace vora {

/// The scene's window layer.
class WindowCanvas : public Component {
public:
    /// The object under which windows live.
    SceneObject& WindowParent() const { return Object(); }
    /// Expires when the marker is destroyed.
    std::weak_ptr<const void> LifeWatch() const { return life_.Watch(); }

private:
    LifeToken life_;
};

}  // namespace vora
