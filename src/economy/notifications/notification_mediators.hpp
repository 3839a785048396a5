#pragma once
// Switch the markers on their reasons: the daily spin while it is offered, the free currency while
// its timer has run out and the Currency placement may show, a skin while it is the first
// affordable one of its category (until a skin marker was seen).
#include "economy/currency/economy_model.hpp"
#include "economy/notifications/skin_notification_model.hpp"
#include "economy/notifications/ui_notifications.hpp"
#include "economy/skins/skins_signals.hpp"
#include "economy/spin/spin_model.hpp"
#include "framework/core/vora_mediator.hpp"
#include "services/ads/iads_model.hpp"

namespace vora {

class DailySpinNotificationMediator : public VoraMediator<DailySpinNotification> {
public:
    SpinModel* spinModel = nullptr;
    VORA_INJECT_DERIVED(VoraMediator<DailySpinNotification>, spinModel)

    void OnRegister() override;
    void OnRemove() override { connections.Clear(); }

private:
    void Refresh();
};

class RewardedCurrencyNotificationMediator : public VoraMediator<RewardedCurrencyNotification> {
public:
    EconomyModel* economyModel = nullptr;
    IAdsModel* adsModel = nullptr;
    VORA_INJECT_DERIVED(VoraMediator<RewardedCurrencyNotification>, economyModel, adsModel)

    void OnRegister() override;
    void OnRemove() override { connections.Clear(); }

private:
    void Refresh();
};

class SkinNotificationMediator : public VoraMediator<SkinNotification> {
public:
    SkinNotificationModel* skinNotificationModel = nullptr;
    EconomyModel* economyModel = nullptr;
    SkinUnlockedSignal* skinUnlocked = nullptr;
    VORA_INJECT_DERIVED(VoraMediator<SkinNotification>, skinNotificationModel, economyModel, skinUnlocked)

    void OnRegister() override;
    void OnRemove() override { connections.Clear(); }

private:
    void Refresh();
    /// The button takes its skin after its markers register: the first frame refreshes once more.
    bool refreshed_ = false;
};

}  // namespace vora
