/*
 * Changes the background colour of the camera on the same object, at once or by a tween. Every
 * tween is keyed by this view, so a new colour or the view's destruction can stop it before it
 * touches the camera again.
 */
#include "gameplay/flow/framework_camera.hpp"

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/camera.hpp"
#include "framework/views/view_tweens.hpp"
#include "ui/windows/window_tweens.hpp"

namespace vora {

Camera* FrameworkCamera::GetCamera() const {
    return Object().GetComponent<Camera>();
}

Color FrameworkCamera::BackgroundColor() const {
    const Camera* camera = GetCamera();
    return camera ? camera->backgroundColor : startColor;
}

void FrameworkCamera::StopTweens() {
    // Keyed by this view, which its tweens never outlive.
    if (TweenEngine* tweens = ViewTweens::Current()) tweens->Kill(this);
}

void FrameworkCamera::SetBackgroundColor(Color color, float duration) {
    StopTweens();
    Camera* camera = GetCamera();
    if (!camera) return;
    TweenEngine* tweens = ViewTweens::Current();
    // Written as a negation so that a NaN duration also takes the immediate path, like zero and
    // negative ones.
    if (!tweens || !(duration > 0.0f)) {
        camera->backgroundColor = color;
        return;
    }
    tweens
        ->To([camera] { return ToTweenColor(camera->backgroundColor); },
             [camera](const TweenColor& value) { camera->backgroundColor = FromTweenColor(value); },
             ToTweenColor(color), duration)
        .SetTarget(this);
}

void FrameworkCamera::Awake() {
    // Must precede the base call: registration brings in the mediator, which applies startColor
    // straight away.
    if (const Camera* camera = GetCamera()) startColor = camera->backgroundColor;
    SceneView::Awake();
}

void FrameworkCamera::OnDestroy() {
    StopTweens();
    SceneView::OnDestroy();
}

}  // namespace vora
