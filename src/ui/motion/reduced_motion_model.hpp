#pragma once
// The player's reduced-motion switch ("Settings.ReducedMotion"). While it is on, what moves only to
// please the eye (tile bounces and turns, the win wave, particle bursts, window slides) becomes a
// short fade or an instant change; every change of state still shows. Until the player sets it,
// it follows the desktop's own preference where one can be read, else it is off.
#include <optional>

#include "engine/di/injector.hpp"
#include "engine/di/signal.hpp"
#include "engine/platform/desktop_motion.hpp"
#include "framework/persistence/bool_pp.hpp"

namespace vora {

/// Reduced motion, on or off. Bound as a single instance by SettingsModule.
class ReducedMotionModel {
public:
    static constexpr const char* kKey = "Settings.ReducedMotion";

    /// Where the switch is saved; it must outlive the model.
    PreferencesStore* store = nullptr;
    /// The desktop's preference: the value while the player has set none.
    DesktopMotionSetting* desktopMotion = nullptr;
    VORA_INJECT(store, desktopMotion)

    /// After the switch changed.
    Signal<> OnChanged;

    /// The saved switch; the desktop's preference (else off) while none is saved, and off without
    /// a store.
    bool ReducedMotion() const;
    /// Saves the switch; setting the value it has changes nothing and raises nothing.
    void SetReducedMotion(bool reduced);

private:
    BoolPP* Saved() const;

    mutable std::optional<BoolPP> saved_;
    mutable std::optional<bool> cached_;
};

}  // namespace vora
