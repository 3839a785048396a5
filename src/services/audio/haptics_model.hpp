#pragma once
// The haptics switch and the haptics it lets through to the device. The switch is read from the
// preferences store once and then answered from a copy; setting it loads the saved value first,
// so setting the value it already has changes nothing and raises nothing.
#include <optional>

#include "engine/di/injector.hpp"
#include "engine/di/signal.hpp"
#include "engine/haptics/haptic_type.hpp"
#include "framework/persistence/bool_pp.hpp"

namespace vora {

class HapticsConfig;
class HapticsDriver;

/// Haptic feedback, on or off.
class HapticsModel {
public:
    static constexpr const char* kEnabledKey = "VoraFramework.Haptics.Enabled";

    /// The switch lives in `store`, which must outlive the model.
    explicit HapticsModel(PreferencesStore& store) : Enabled_PP(store, kEnabledKey, true) {}

    HapticsConfig* vibrationsConfig = nullptr;
    /// The device; without one nothing is played.
    HapticsDriver* hapticsDriver = nullptr;
    VORA_INJECT(vibrationsConfig, hapticsDriver)

    /// After the switch changed.
    Signal<> OnHapticsChanged;

    bool HapticsEnabled();
    void SetHapticsEnabled(bool enabled);

    /// Plays the configured default type.
    void Trigger();
    /// Plays `type` when the switch is on.
    void Trigger(HapticType type);

private:
    BoolPP Enabled_PP;
    std::optional<bool> EnabledCached;
};

}  // namespace vora
