#pragma once
// The needle over the wheel's pegs. Each peg, in the first wheelRotationThreshold degrees of every
// 60-degree sector, pushes the needle aside fast (up to 20 degrees); leaving the peg lets it fall back
// slowly, and it ticks (the clip "spinTick" with a light haptic pulse) as it comes to rest.
#include "engine/runtime/behaviour.hpp"

namespace vora {

class ISpinSounds;
class Transform;

/// Follows the wheel's pegs every frame.
class SpinNeedle : public Behaviour {
public:
    /// The wheel whose local angle the pegs follow.
    Transform* wheel = nullptr;
    /// Plays the tick; silent when none.
    ISpinSounds* sounds = nullptr;
    float lerpStrength = 5.0f;
    float rotationStrength = 2.0f;
    float wheelRotationThreshold = 10.0f;
    float angleOffset = 5.0f;
    /// While locked the needle moves but does not tick (the wheel at rest before its turn).
    bool needleAngleLocked = true;

    /// Ticks played so far.
    int TickCount() const { return ticks_; }
    /// One step of `deltaSeconds` (Update runs it with the frame's time).
    void Step(float deltaSeconds);

protected:
    void Update() override;

private:
    bool resting_ = false;
    int ticks_ = 0;
};

}  // namespace vora
