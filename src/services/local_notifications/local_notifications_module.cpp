/*
 * Registers the two reminder configs, binds the feature's objects as singletons and then starts
 * the model, which needs those bindings in place to be resolved.
 */
#include "services/local_notifications/local_notifications_module.hpp"

#include "engine/platform/notification_driver.hpp"
#include "services/config/config_registry.hpp"
#include "services/local_notifications/device_local_notifications_service.hpp"
#include "services/local_notifications/local_notifications_model.hpp"

namespace vora {

void LocalNotificationsModule::MapBindings() {
    GetInstance<ConfigRegistry>().Register<LocalNotificationsConfig>();
    GetInstance<ConfigRegistry>().Register<LocalNotificationsDataConfig>();
    injectionBinder->Bind<NotificationClickedSignal>().ToSingleton();
    // Recorded reminders; the game replaces the driver with the platform's (app/game_boot).
    injectionBinder->Bind<NotificationDriver>().To<RecordingNotificationDriver>().ToSingleton();
    injectionBinder->Bind<LocalNotificationsTiming>().ToSingleton();
    // One shared service matters: its generation counter can only order clears and schedules that
    // reach the same instance.
    injectionBinder->Bind<ILocalNotificationsService>().To<DeviceLocalNotificationsService>().ToSingleton();
    injectionBinder->Bind<LocalNotificationsModel>().ToSingleton();
}

void LocalNotificationsModule::Initialize() {
    // Resolves the model with its injected fields, then attaches its callbacks and places the
    // first plan.
    GetInstance<LocalNotificationsModel>().Initialize();
}

}  // namespace vora
