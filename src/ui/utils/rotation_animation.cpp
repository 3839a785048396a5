/*
 * Turns the object by an angle scaled to the frame time, so its pace does not depend on the frame
 * rate.
 */
#include "ui/utils/rotation_animation.hpp"

#include "engine/runtime/scene_manager.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/transform.hpp"

namespace vora::ui {

void RotationAnimation::Update() {
    Transform* transform = Object().GetComponent<Transform>();
    if (!transform) return;
    const double delta = Scenes().Loop().Time().deltaTime;
    // At speed 90, a frame of 0.02 seconds adds 1.8 degrees.
    transform->SetLocalRotation(transform->LocalRotation() + static_cast<float>(delta) * speed);
}

}  // namespace vora::ui
