#pragma once
// The reminder plan: one reminder per configured day offset, each with a message from the shuffled
// list (in turn) in the player's language, placed inside the hour window; cancelled and rebuilt at
// start, whenever the game comes back to the foreground and whenever the configuration changes, so
// the reminders always count from the last time the player was in the game.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/di/injector.hpp"
#include "engine/platform/local_clock.hpp"
#include "services/local_notifications/ilocal_notifications_service.hpp"
#include "services/local_notifications/local_notification_data.hpp"
#include "services/local_notifications/local_notifications_config.hpp"
#include "services/localization/localization_model.hpp"

namespace vora {

/// How far apart the reminders come. `daysAsMinutes` (a development run, `--reminders-in-minutes`)
/// counts each day offset as minutes from now, so the plan can be watched arrive; off everywhere
/// else, tests included.
struct LocalNotificationsTiming {
    bool daysAsMinutes = false;
};

class LocalNotificationsModel {
public:
    ILocalNotificationsService* service = nullptr;
    LocalNotificationsConfig* config = nullptr;
    LocalNotificationsDataConfig* dataConfig = nullptr;
    LocalizationModel* localizationModel = nullptr;
    NotificationClickedSignal* notificationClicked = nullptr;
    ILocalClock* localClock = nullptr;
    LocalNotificationsTiming* timing = nullptr;
    VORA_INJECT(service, config, dataConfig, localizationModel, notificationClicked, localClock, timing)

    LocalNotificationsModel() = default;
    LocalNotificationsModel(const LocalNotificationsModel&) = delete;
    LocalNotificationsModel& operator=(const LocalNotificationsModel&) = delete;
    ~LocalNotificationsModel();

    /// Attaches the callbacks (config change, focus, the service's clicks), starts the service,
    /// clears it and schedules the plan when enabled.
    void Initialize();
    /// Clears, then schedules the plan when enabled.
    void Rebuild();
    /// The plan as of now; empty, logged once until the problem changes, when there are no messages
    /// or a day offset is outside 0..99 (or a message id would not fit a general id).
    std::vector<LocalNotificationData> BuildPlan();
    /// When the reminder `days` days from now comes: the same local time of day `days` calendar days
    /// later (a move to or from summer time does not shift it), moved into the hour window.
    int64_t NotificationTime(int days) const;
    /// The click handler: dispatches NotificationClickedSignal with the message id and day offset.
    void OnNotificationClicked(int generalNotificationID);

    /// Replaces the shuffle's draws (tests).
    void SetDraws(NotificationDraws draws) { draws_ = draws; }

    bool callbacksAttached = false;

private:
    NotificationDraws draws_;
    Connection configChanged_;
    Connection focusChanged_;
    /// Outlives the model in the service's callback, which checks it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::string loggedProblem_;
};

/// `localTime` `days` calendar days later at the same local time of day.
int64_t AddLocalDays(int64_t localTime, int days);

}  // namespace vora
