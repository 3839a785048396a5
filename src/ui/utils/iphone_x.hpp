#pragma once
#include "engine/runtime/behaviour.hpp"

namespace vora {

/// The notch decoration: not used on this platform, so it removes its own object when created.
class iPhoneX : public Behaviour {
protected:
    void Awake() override;
};

}  // namespace vora
