#pragma once
// Keep the shop's offers on the economy and the prize wheel. Free currency: the amount from
// EconomyConfig (again whenever it changes), pressable when not time-limited or when its timer has
// run out, a press paid at once (TryAddRewardedCurrency restarts the timer). Daily spin: pressable
// while the day's spin is offered, the time to the next one shown otherwise; a press logs
// "DailySpinClick" and opens the wheel (ShowSpinWindowSignal(true)).
#include "economy/currency/economy_config.hpp"
#include "economy/currency/economy_model.hpp"
#include "economy/marketplace/shop_item_buttons.hpp"
#include "economy/spin/show_spin_window_signal.hpp"
#include "economy/spin/spin_model.hpp"
#include "framework/views/vora_button_mediator.hpp"
#include "services/analytics/ianalytics_service.hpp"

namespace vora {

class RewardedShopItemButtonMediator : public VoraButtonMediator<RewardedShopItemButton> {
public:
    EconomyModel* economyModel = nullptr;
    EconomyConfig* economyConfig = nullptr;
    VORA_INJECT_DERIVED(VoraButtonMediator<RewardedShopItemButton>, economyModel, economyConfig)

    void OnRegister() override;
    void OnRemove() override;
    void OnClick() override;

private:
    void Refresh();
};

class DailyShopItemButtonMediator : public VoraButtonMediator<DailyShopItemButton> {
public:
    SpinModel* spinModel = nullptr;
    ShowSpinWindowSignal* showSpinWindow = nullptr;
    IAnalyticsService* analyticsService = nullptr;
    VORA_INJECT_DERIVED(VoraButtonMediator<DailyShopItemButton>, spinModel, showSpinWindow, analyticsService)

    void OnRegister() override;
    void OnRemove() override;
    void OnClick() override;

private:
    void Refresh();
};

}  // namespace vora
