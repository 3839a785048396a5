/*
 * Checks the reminder hours and shuffles the messages. The shuffle draws from a shrinking copy, so
 * each entry comes out once and the config's own list keeps its order.
 */
#include "services/local_notifications/local_notifications_config.hpp"

#include "engine/platform/device_id.hpp"

namespace vora {

std::string LocalNotificationsConfig::CheckValues() const {
    if (dynamicScheduleHourMin < 0 || dynamicScheduleHourMin > 23)
        return "dynamicScheduleHourMin is not an hour 0..23";
    // An end of 24 is valid: no hour of the day reaches it, so late reminders then stay where they
    // are.
    if (dynamicScheduleHourMax < 0 || dynamicScheduleHourMax > 24)
        return "dynamicScheduleHourMax is not an hour 0..24";
    // Equal hours pass: a window of 10 to 10 moves reminders to 10:00.
    if (dynamicScheduleHourMin > dynamicScheduleHourMax)
        return "dynamicScheduleHourMin is after dynamicScheduleHourMax";
    return {};
}

NotificationDraws::NotificationDraws() : mix_(EntropySeed64()) {}

int NotificationDraws::Below(int count) {
    // Also keeps a count of zero from becoming the divisor below.
    if (count <= 1) return 0;
    // The modulo's bias is nothing at a handful of messages.
    return static_cast<int>(mix_.Next() % static_cast<uint64_t>(count));
}

std::vector<LocalNotificationConfigData> LocalNotificationsDataConfig::GetRandomedNotificationList(
    NotificationDraws& draws) const {
    std::vector<LocalNotificationConfigData> remaining = notifications;
    std::vector<LocalNotificationConfigData> ordered;
    while (!remaining.empty()) {
        const int index = draws.Below(static_cast<int>(remaining.size()));
        ordered.push_back(remaining[static_cast<std::size_t>(index)]);
        remaining.erase(remaining.begin() + index);
    }
    return ordered;
}

}  // namespace vora
