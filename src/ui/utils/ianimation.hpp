#pragma once
// One timed operation of the animation sequencer.
namespace vora {

class SceneView;

/// Starts an animation on a view and tells how long it runs.
class IAnimation {
public:
    virtual ~IAnimation() = default;
    /// Starts the animation on `target` (may be none) and returns its duration in seconds.
    virtual float Execute(SceneView* target) = 0;
};

}  // namespace vora
