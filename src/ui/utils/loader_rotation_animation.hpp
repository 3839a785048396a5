#pragma once
// The spinning loader icon: pauses, then turns a full circle clockwise in two half turns, for
// as long as it is active.
#include "engine/runtime/behaviour.hpp"
#include "engine/tween/tween.hpp"

namespace vora {

class Transform;

/// Loops pause + two half turns while active; stops at the end of the running cycle.
class LoaderRotationAnimation : public Behaviour {
public:
    float rotationDuration = 0.25f;
    float rotationDelay = 1.0f;

    bool Looping() const { return loop_.IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Sequence loop_;
};

}  // namespace vora
