#pragma once
// The reminder plan's authoring values: when reminders come (config/LocalNotificationsConfig.json,
// remotely overridable) and what they say (config/LocalNotificationsDataConfig.json: localization
// keys of titles and texts).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/split_mix.hpp"
#include "services/config/abstract_config.hpp"

namespace vora {

/// When the reminders come.
class LocalNotificationsConfig : public AbstractConfig {
public:
    /// Whether any reminders are scheduled.
    bool enabled = true;
    /// One reminder an entry, that many days from now, in list order (0..99).
    std::vector<int> notificationDays = {1, 3, 7};
    /// Moves reminders into the hour window.
    bool dynamicSchedule = true;
    /// First allowed hour (0 to 23).
    int dynamicScheduleHourMin = 10;
    /// End of the allowed window (hour).
    int dynamicScheduleHourMax = 20;

    /// A copy of the list.
    std::vector<int> NotificationDays() const { return notificationDays; }

    /// The window's hours are 0..24 and its start is not after its end. (Day offsets outside 0..99
    /// are not refused here: the plan then schedules nothing and says so once.)
    std::string CheckValues() const override;

    VORA_CONFIG(LocalNotificationsConfig, enabled, notificationDays, dynamicSchedule, dynamicScheduleHourMin,
                dynamicScheduleHourMax)
};

/// One message: its id and the localization keys of its title and text.
struct LocalNotificationConfigData {
    int id = 0;
    std::string title;
    std::string text;

    VORA_JSON(LocalNotificationConfigData, id, title, text)
};

/// A source of uniform whole numbers for the message order: a generator of its own, never the pinned
/// one that names levels. `Below(n)` is in 0..n-1.
class NotificationDraws {
public:
    /// Seeded from the system's entropy.
    NotificationDraws();
    explicit NotificationDraws(uint64_t seed) : mix_(seed) {}
    int Below(int count);

private:
    SplitMix64 mix_;
};

/// What the reminders say.
class LocalNotificationsDataConfig : public AbstractConfig {
public:
    std::vector<LocalNotificationConfigData> notifications;

    /// Every entry in a random order: a uniformly random index of the remaining entries is taken,
    /// its entry appended and removed, until none remains.
    std::vector<LocalNotificationConfigData> GetRandomedNotificationList(NotificationDraws& draws) const;

    VORA_CONFIG(LocalNotificationsDataConfig, notifications)
};

}  // namespace vora
