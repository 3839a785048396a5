/*
 * Swings the needle from the wheel's angle and counts a tick as each peg passes.
 */
#include "economy/spin/spin_needle.hpp"

#include <algorithm>
#include <cmath>

#include "economy/spin/spin_sounds.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/transform.hpp"

namespace vora {

void SpinNeedle::Update() {
    Step(static_cast<float>(Scenes().Loop().Time().deltaTime));
}

void SpinNeedle::Step(float deltaSeconds) {
    if (!wheel) return;
    Transform* own = Object().GetComponent<Transform>();
    if (!own) return;
    // Wheel angle 725 plus offset 5 leaves 10, still on the peg, for a target of 20 degrees;
    // negative remainders are wrapped into 0 to 60.
    float a = std::fmod(wheel->LocalRotation() + angleOffset, 60.0f);
    if (a < 0.0f) a += 60.0f;
    float target = 0.0f;
    float speed = lerpStrength;
    if (a <= wheelRotationThreshold) {
        target = a * rotationStrength;
        speed = target > 0.0f ? 55.0f : lerpStrength;
    }
    // The clamp keeps a long frame from overshooting the target.
    const float blend = std::clamp(deltaSeconds * speed, 0.0f, 1.0f);
    const float current = own->LocalRotation();
    own->SetLocalRotation(current + (-target - current) * blend);
    // resting_ is set even while locked, so unlocking between pegs adds no tick.
    if (target == 0.0f) {
        if (!resting_ && !needleAngleLocked) {
            ++ticks_;
            if (sounds) sounds->PlaySpinTick();
        }
        resting_ = true;
    } else {
        resting_ = false;
    }
}

}  // namespace vora
