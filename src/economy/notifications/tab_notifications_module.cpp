/*
 * Ties the notification views to the framework: SkinNotificationModel becomes one shared value
 * built over the preferences store, and three marker views get their mediators.
 */
#include "economy/notifications/tab_notifications_module.hpp"

#include <memory>

#include "economy/notifications/notification_mediators.hpp"
#include "economy/notifications/skin_notification_model.hpp"
#include "engine/platform/preferences_store.hpp"

namespace vora {

void TabNotificationsModule::MapBindings() {
    injectionBinder->Bind<SkinNotificationModel>().ToValue(
        std::make_unique<SkinNotificationModel>(GetInstance<PreferencesStore>()));
    mediationBinder->Bind<DailySpinNotification>().To<DailySpinNotificationMediator>();
    mediationBinder->Bind<RewardedCurrencyNotification>().To<RewardedCurrencyNotificationMediator>();
    mediationBinder->Bind<SkinNotification>().To<SkinNotificationMediator>();
}

void TabNotificationsModule::Initialize() {
    // The model is bound as a ready value, so its own injection is requested here explicitly, once
    // MapBindings has made it resolvable.
    injectionBinder->InjectInto(GetInstance<SkinNotificationModel>());
}

}  // namespace vora
