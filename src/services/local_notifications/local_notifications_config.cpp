#include "services/local_notifications/local_notifications_config.hpp"

#include <random>

namespace vora {

std::string LocalNotificationsConfig::CheckValues() const {
    if (dynamicScheduleHourMin < 0 || dynamicScheduleHourMin > 23)
        return "dynamicScheduleHourMin is not an hour 0..23";
    if (dynamicScheduleHourMax < 0 || dynamicScheduleHourMax > 24)
        return "dynamicScheduleHourMax is not an hour 0..24";
    if (dynamicScheduleHourMin > dynamicScheduleHourMax)
        return "dynamicScheduleHourMin is after dynamicScheduleHourMax";
    return {};
}

NotificationDraws::NotificationDraws() {
    std::random_device entropy;
    state_ = (uint64_t{entropy()} << 32) ^ entropy();
}

int NotificationDraws::Below(int count) {
    if (count <= 1) return 0;
    // splitmix64; the modulo's bias is nothing at a handful of messages.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<int>(z % static_cast<uint64_t>(count));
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
