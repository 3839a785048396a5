#pragma once
// The main scene's camera as a mediated view: it clears the screen behind every canvas, and the
// gameplay tab lets it show through behind the level's picture (before the first level and while
// the picture fades between levels). Its background colour is tweened; a new colour stops the
// running one where it is.
#include "engine/render/color.hpp"
#include "framework/views/scene_view.hpp"

namespace vora {

class Camera;

/// The main scene's camera; sits on the object of its `Camera`.
class FrameworkCamera : public SceneView {
public:
    /// Seconds a background change takes when the tab changes.
    static constexpr float kColorSeconds = 0.2f;
    /// The camera's background while the gameplay tab is shown.
    static constexpr Color kGameplayColor = Color::Black();

    /// The camera's background colour when the view was created.
    Color startColor;

    /// The camera on this object, or none.
    Camera* GetCamera() const;
    /// The camera's background now (startColor without a camera).
    Color BackgroundColor() const;
    /// Stops the running colour tween without completing it and tweens the background to `color`
    /// over `duration` seconds; at once for zero (or without a tween engine).
    void SetBackgroundColor(Color color, float duration);

protected:
    /// Reads startColor from the camera, then registers.
    void Awake() override;
    void OnDestroy() override;
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }

private:
    void StopTweens();
};

}  // namespace vora
