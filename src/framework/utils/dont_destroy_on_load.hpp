#pragma once
#include "engine/runtime/behaviour.hpp"

namespace vora {

/// Marks its object (with the object's whole hierarchy) to survive scene loads.
class DontDestroyOnLoad : public Behaviour {
protected:
    void Awake() override;
};

}  // namespace vora
