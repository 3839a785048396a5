#pragma once
// Keeps a currency counter on the balance and opens the shop on a press.
#include "economy/currency/economy_model.hpp"
#include "framework/views/vora_button_mediator.hpp"
#include "ui/tabs/currency_view.hpp"
#include "ui/tabs/tab_signals.hpp"

namespace vora {

/// Mediator of CurrencyView.
class CurrencyMediator : public VoraButtonMediator<CurrencyView> {
public:
    ShowTabSignal* showTab = nullptr;
    EconomyModel* economyModel = nullptr;
    VORA_INJECT_DERIVED(VoraButtonMediator<CurrencyView>, showTab, economyModel)

    void OnRegister() override;
    void OnClick() override;

private:
    void Refresh(bool animate);
};

}  // namespace vora
