#pragma once
// Binds the economy model, its config and clock, the not-enough-currency
// signal with its command, and the mediators of the top bar's currency counter and burst.
//
// Read from the container: PreferencesStore (bound before the context starts) and
// ConfigRegistry (from ConfigModule). An ILocalClock or INoCurrencyWindow bound
// earlier is kept; otherwise the system clock is bound, and the not-enough-currency window
// opens through the WindowFactory when the windows are there (the null opener otherwise).
#include "engine/core/event.hpp"
#include "framework/core/context_module.hpp"

namespace vora {

/// The currency feature's module.
class EconomyModule : public ContextModule {
public:
    void MapBindings() override;
    /// Also lets scripts open the not-enough-currency window ("open-window no-currency").
    void Initialize() override;

private:
    Connection scriptOpener_;
};

}  // namespace vora
