#pragma once
#include "engine/runtime/behaviour.hpp"

namespace vora {

/// Sets the engine's target frame rate when it starts.
class SetTargetFramerate : public Behaviour {
public:
    int targetFramerate = 60;

protected:
    void Start() override;
};

}  // namespace vora
