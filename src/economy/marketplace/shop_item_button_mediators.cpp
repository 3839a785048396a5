/*
 * Both mediators poll their model through the view's OnFrame and push readiness and remaining time
 * into the button, so a timer that runs out needs no signal of its own. OnRegister ends with a
 * Refresh, which gives the button its state without waiting for a frame.
 */
#include "economy/marketplace/shop_item_button_mediators.hpp"

#include "services/analytics/analytics_event.hpp"

namespace vora {

void RewardedShopItemButtonMediator::OnRegister() {
    view->SetData(economyConfig->rewardedCurrencyAmount);
    connections += economyConfig->OnChanged.AddListener(
        [this](AbstractConfig&) { view->SetData(economyConfig->rewardedCurrencyAmount); });
    connections += view->OnFrame.AddListener([this] { Refresh(); });
    VoraButtonMediator<RewardedShopItemButton>::OnRegister();
    Refresh();
}

void RewardedShopItemButtonMediator::OnRemove() {
    // The listeners capture `this`, so they go before the base class tears down.
    connections.Clear();
    VoraButtonMediator<RewardedShopItemButton>::OnRemove();
}

void RewardedShopItemButtonMediator::Refresh() {
    const float remaining = economyModel->RewardedTimeRemaining();
    const bool limited = view->isTimeLimited;
    const bool ready = !limited || remaining <= 0;
    // SetInteractable repaints colours, so it runs only when the state flips, while SetTime runs
    // each time because the countdown moves. With 12.3 s left on a limited offer, ready is false
    // and the text reads "0m 13s ".
    if (ready != view->Interactable()) view->SetInteractable(ready);
    view->SetTime(limited ? remaining : 0.0f);
}

void RewardedShopItemButtonMediator::OnClick() {
    economyModel->TryAddRewardedCurrency(view->isTimeLimited);
    // Shows the outcome of the claim now rather than at the next OnFrame.
    Refresh();
}

void DailyShopItemButtonMediator::OnRegister() {
    connections += view->OnFrame.AddListener([this] { Refresh(); });
    VoraButtonMediator<DailyShopItemButton>::OnRegister();
    Refresh();
}

void DailyShopItemButtonMediator::OnRemove() {
    connections.Clear();
    VoraButtonMediator<DailyShopItemButton>::OnRemove();
}

void DailyShopItemButtonMediator::Refresh() {
    const bool ready = spinModel->IsDailySpinAvailable();
    if (ready != view->Interactable()) view->SetInteractable(ready);
    view->SetTime(ready ? 0.0f : spinModel->TimeToNextDailySpin());
}

void DailyShopItemButtonMediator::OnClick() {
    // The frame's check may lag a claim made in this frame; the wheel opens only for a spin offered.
    if (!spinModel->IsDailySpinAvailable()) return;
    analyticsService->LogEvent(AnalyticsEvent::Create("DailySpinClick"));
    showSpinWindow->Dispatch(true);
}

}  // namespace vora
