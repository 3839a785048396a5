#pragma once
// A blinking element: fades and scales between its minimum and maximum for as long as it is
// active, one step (1 / speed seconds) each way.
#include "engine/runtime/behaviour.hpp"
#include "engine/tween/tween.hpp"

namespace vora {

class Graphic;
class Transform;

/// Loops the graphic's alpha and the object's scale while active.
class BlinkingAnimation : public Behaviour {
public:
    float minAlpha = 0.0f;
    float maxAlpha = 1.0f;
    float minScale = 0.0f;
    float maxScale = 1.0f;
    /// Steps per second.
    float speed = 1.0f;

    /// Whether the endless loop runs (after the first fade-in to the minimum).
    bool Looping() const { return loop_.IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartLoop();
    void Stop();

    Graphic* graphic_ = nullptr;
    Transform* transform_ = nullptr;
    Sequence loop_;
};

}  // namespace vora
