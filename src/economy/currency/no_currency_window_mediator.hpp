#pragma once
// Closes the not-enough-currency window when coins come in while it is open (for instance coins
// taken in the shop), and sends its shop button to the shop tab.
#include "economy/currency/economy_model.hpp"
#include "economy/currency/no_currency_window.hpp"
#include "framework/core/vora_mediator.hpp"
#include "framework/views/vora_button_mediator.hpp"
#include "ui/tabs/tab_signals.hpp"
#include "ui/windows/window_model.hpp"

namespace vora {

/// Mediator of NoCurrencyWindow.
class NoCurrencyWindowMediator : public VoraMediator<NoCurrencyWindow> {
public:
    EconomyModel* economyModel = nullptr;
    WindowModel* windowModel = nullptr;
    VORA_INJECT_DERIVED(VoraMediator<NoCurrencyWindow>, economyModel, windowModel)

    void OnRegister() override;
    void OnRemove() override { connections.Clear(); }
};

/// Mediator of NoCurrencyShopButton: closes the window and shows the shop.
class NoCurrencyShopButtonMediator : public VoraButtonMediator<NoCurrencyShopButton> {
public:
    WindowModel* windowModel = nullptr;
    ShowTabSignal* showTab = nullptr;
    VORA_INJECT_DERIVED(VoraButtonMediator<NoCurrencyShopButton>, windowModel, showTab)

    void OnClick() override;
};

}  // namespace vora
