#pragma once
// The haptic most sounds come with (config/HapticsConfig.json).
#include <string>

#include "engine/haptics/haptic_type.hpp"
#include "services/config/abstract_config.hpp"

namespace vora {

/// Haptic defaults.
class HapticsConfig : public AbstractConfig {
public:
    /// The type Trigger() plays.
    HapticType defaultHapticType = HapticType::LightImpact;

    HapticType DefaultHapticType() const { return defaultHapticType; }
    /// The type is one of the enumeration's values.
    std::string CheckValues() const override;

    VORA_CONFIG(HapticsConfig, defaultHapticType)
};

}  // namespace vora
