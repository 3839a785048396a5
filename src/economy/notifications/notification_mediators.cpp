/*
 * Each mediator recomputes its marker's condition from the models and sets the marker active or
 * not. The spin and currency markers poll on OnFrame, while the skin marker waits for balance
 * changes, unlocks or being seen.
 */
#include "economy/notifications/notification_mediators.hpp"

namespace vora {

void DailySpinNotificationMediator::OnRegister() {
    connections += view->OnFrame.AddListener([this] { Refresh(); });
    Refresh();
}

void DailySpinNotificationMediator::Refresh() {
    view->SetActive(spinModel->IsDailySpinAvailable());
}

void RewardedCurrencyNotificationMediator::OnRegister() {
    connections += view->OnFrame.AddListener([this] { Refresh(); });
    Refresh();
}

void RewardedCurrencyNotificationMediator::Refresh() {
    view->SetActive(economyModel->RewardedTimeRemaining() <= 0 && adsModel->CanShow(AdPlacement::Currency));
}

void SkinNotificationMediator::OnRegister() {
    connections += economyModel->OnCurrencyRefresh.AddListener([this](int) { Refresh(); });
    connections += skinUnlocked->AddListener([this](int, const std::string&) { Refresh(); });
    connections += view->OnFrame.AddListener([this] {
        if (refreshed_) return;
        refreshed_ = true;
        Refresh();
    });
    connections += view->OnVisible.AddListener([this] {
        // The flag is set first so that the refresh gets an empty skin from the model and switches
        // this marker off.
        skinNotificationModel->SetSkinNotified();
        Refresh();
    });
    Refresh();
}

void SkinNotificationMediator::Refresh() {
    const std::string& id = view->SkinID();
    // With no skin set and none to mark, both ids are empty and would match.
    view->SetActive(!id.empty() && skinNotificationModel->GetSkinToNotify(view->SkinCategoryIndex()) == id);
}

}  // namespace vora
