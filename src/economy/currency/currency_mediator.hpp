#pragma once
// Keeps a currency counter on the balance and opens the shop on a press. The gameplay tab's
// counter is shown only once the first-time tutorial has ended.
#include "economy/currency/economy_model.hpp"
#include "framework/views/vora_button_mediator.hpp"
#include "ui/tabs/currency_view.hpp"
#include "ui/tabs/ftue_refresh_signal.hpp"
#include "ui/tabs/iftue_state.hpp"
#include "ui/tabs/tab_signals.hpp"

namespace vora {

/// Mediator of CurrencyView.
class CurrencyMediator : public VoraButtonMediator<CurrencyView> {
public:
    ShowTabSignal* showTab = nullptr;
    EconomyModel* economyModel = nullptr;
    /// The tutorial's state and its changes; none in a context without the tutorial.
    IFTUEState* ftue = nullptr;
    FTUERefreshSignal* ftueRefresh = nullptr;

    template <class Visitor>
    void Inject(Visitor& visitor) {
        VoraButtonMediator<CurrencyView>::Inject(visitor);
        visitor(showTab, economyModel);
        Injector* injector = nullptr;
        visitor(injector);
        ftue = injector ? injector->TryGet<IFTUEState>() : nullptr;
        ftueRefresh = injector ? injector->TryGet<FTUERefreshSignal>() : nullptr;
    }

    void OnRegister() override;
    void OnClick() override;

private:
    void Refresh(bool animate);
};

}  // namespace vora
