#pragma once
#include "engine/runtime/behaviour.hpp"

namespace vora {

/// Enables another behaviour (authoring reference) when created.
class EnableOnAwake : public Behaviour {
public:
    Behaviour* behaviour = nullptr;

protected:
    void Awake() override;
};

}  // namespace vora
