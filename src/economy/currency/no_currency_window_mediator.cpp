/*
 * Hides the window when the balance grows, and turns a press of its shop button into closing the
 * window, then showing the marketplace tab.
 */
#include "economy/currency/no_currency_window_mediator.hpp"

#include "engine/runtime/scene_object.hpp"

namespace vora {

void NoCurrencyWindowMediator::OnRegister() {
    connections += economyModel->OnCurrencyRefresh.AddListener([this](int change) {
        if (change > 0) windowModel->Hide(view);
    });
}

void NoCurrencyShopButtonMediator::OnClick() {
    if (auto* window = view->Object().GetComponentInParent<NoCurrencyWindow>()) windowModel->Hide(window);
    showTab->Dispatch(TabType::Marketplace);
}

}  // namespace vora
