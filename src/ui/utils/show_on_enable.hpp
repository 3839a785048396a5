#pragma once
#include "engine/runtime/behaviour.hpp"

namespace vora {

class Transform;

/// Each time it becomes active: scale 0 at once, then up to 1 over `duration` after `delay` (OutBack).
class ShowOnEnable : public Behaviour {
public:
    float delay = 0.0f;
    float duration = 0.0f;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    /// The transform the running tween holds.
    Transform* animated_ = nullptr;
};

}  // namespace vora
