/*
 * Refreshes the currency counter from the economy model's signal and, on the gameplay tab, from
 * the tutorial's, reading the balance anew each time.
 */
#include "economy/currency/currency_mediator.hpp"

#include "economy/currency/economy_model.hpp"
#include "engine/core/log.hpp"
#include "engine/runtime/scene_object.hpp"
#include "ui/tabs/tab_signals.hpp"

namespace vora {

void CurrencyMediator::OnRegister() {
    if (economyModel)
        connections += economyModel->OnCurrencyRefresh.AddListener([this](int) { Refresh(true); });
    else
        Log::Warning("[Tabs] No EconomyModel bound; the currency counter shows 0.");
    if (view->gameplay && ftueRefresh)
        connections += ftueRefresh->AddListener([this](bool) { Refresh(true); });
    VoraButtonMediator<CurrencyView>::OnRegister();
    // The first value is set without animation, since nothing has changed yet.
    Refresh(false);
}

void CurrencyMediator::Refresh(bool animate) {
    // Without a tutorial state the gameplay counter is shown; other counters keep whatever active
    // state they have.
    if (view->gameplay) view->Object().SetActive(!(ftue && ftue->IsFTUE()));
    view->SetCurrency(economyModel ? economyModel->CurrencyAmount() : 0, animate);
}

void CurrencyMediator::OnClick() {
    showTab->Dispatch(TabType::Marketplace);
}

}  // namespace vora
