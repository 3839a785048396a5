#pragma once
// The reminders a data folder has planned, kept where the tools and the desktop's timers read them:
// "<data>/notifications/plan.json", written whole at each new plan:
//
//   {"reminders":[{"id":1203,"time":"2027-01-16T20:00:00","title":"...","text":"..."}]}
//
// (local wall-clock times), and "<data>/notifications/clicks", one clicked id a line, appended
// by `notify` when the player clicks a reminder and taken by the next start of the application.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/notification_driver.hpp"

namespace vora {

/// The folder of the data folder that holds the plan and the clicks.
inline constexpr const char* kNotificationsFolderName = "notifications";

std::filesystem::path NotificationPlanPath(const std::filesystem::path& dataDir);
std::filesystem::path NotificationClicksPath(const std::filesystem::path& dataDir);

/// Replaces the plan file with `plan` (the folder is made when missing); GeneralError naming the
/// file when it cannot be written.
void WriteNotificationPlan(const std::filesystem::path& dataDir,
                           const std::vector<PlannedNotification>& plan);
/// The plan the file holds, in file order. GeneralError "<file>: ..." when it is missing, is not
/// JSON of the plan's shape, or holds an id below 0 or a time that is not a local date and time.
std::vector<PlannedNotification> ReadNotificationPlan(const std::filesystem::path& dataDir);

/// Appends a clicked id; false when the file cannot be written.
bool AppendNotificationClick(const std::filesystem::path& dataDir, int id);
/// The clicked ids appended since the last take, oldest first; the file is gone afterwards. Lines
/// that are not an id are left out.
std::vector<int> TakeNotificationClicks(const std::filesystem::path& dataDir);

/// The local file time of "YYYY-MM-DDTHH:MM:SS"; none for anything else.
std::optional<int64_t> ParseLocalDateTimeText(const std::string& text);

}  // namespace vora
