/*
 * Reports a default haptic type whose number IsHapticType rejects, so ApplyJson can refuse it.
 */
#include "services/audio/haptics_config.hpp"

namespace vora {

std::string HapticsConfig::CheckValues() const {
    const int value = static_cast<int>(defaultHapticType);
    if (!IsHapticType(value))
        return "defaultHapticType is " + std::to_string(value) + ", not a haptic type from 0 to 7";
    return {};
}

}  // namespace vora
