#pragma once
// The units of the reminder plan: what is handed to the device service, the clicked reminder's
// message and day, and the general id that joins them (message id × 100 + day offset).
#include <cstdint>
#include <string>

#include "framework/core/vora_signal.hpp"

namespace vora {

/// One reminder as the device service schedules it.
struct LocalNotificationData {
    /// Local date and time, as ILocalClock's file-time ticks.
    int64_t notificationTime = 0;
    int generalNotificationID = 0;
    /// The localized strings.
    std::string title;
    std::string text;

    bool operator==(const LocalNotificationData&) const = default;
};

/// The clicked reminder: its message id and day offset.
struct NotificationClickedData {
    int id = 0;
    int time = 0;

    bool operator==(const NotificationClickedData&) const = default;
};

/// The player clicked a reminder (its message id and day offset). Caused by the notifications model
/// when the device service reports a click (a click on the desktop while the game runs, or one saved
/// by `vora notify` and reported at the next start); "Push_Notification" is logged.
class NotificationClickedSignal : public VoraSignal<NotificationClickedData> {};

/// The general id's arithmetic. Day offsets stay below 100 for the decoding to hold.
struct LocalNotificationsUtils {
    static constexpr int kDaysPerMessage = 100;
    /// The largest message id whose general ids fit an int.
    static constexpr int kMaxMessageID = (INT32_MAX - 99) / kDaysPerMessage;

    static int AssembleGeneralNotificationID(int messageID, int days) {
        return messageID * kDaysPerMessage + days;
    }
    static int GetNotificationIDFromGeneralNotificationID(int general) { return general / kDaysPerMessage; }
    static int GetNotificationTimeFromGeneralNotificationID(int general) { return general % kDaysPerMessage; }
};

}  // namespace vora
