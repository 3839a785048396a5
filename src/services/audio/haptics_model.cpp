/*
 * Gates haptics on a saved switch, loaded on first use, and passes the allowed ones to the driver.
 */
#include "services/audio/haptics_model.hpp"

#include "engine/haptics/haptics_driver.hpp"
#include "services/audio/haptics_config.hpp"

namespace vora {

bool HapticsModel::HapticsEnabled() {
    if (!EnabledCached) EnabledCached = Enabled_PP.Value();
    return *EnabledCached;
}

void HapticsModel::SetHapticsEnabled(bool enabled) {
    if (HapticsEnabled() == enabled) return;
    // The copy and the store both change before the signal, so listeners already read the new
    // value.
    EnabledCached = enabled;
    Enabled_PP.SetValue(enabled);
    OnHapticsChanged.Dispatch();
}

void HapticsModel::Trigger() {
    Trigger(vibrationsConfig ? vibrationsConfig->DefaultHapticType() : HapticType::LightImpact);
}

void HapticsModel::Trigger(HapticType type) {
    if (!HapticsEnabled() || !hapticsDriver) return;
    hapticsDriver->Play(type);
}

}  // namespace vora
