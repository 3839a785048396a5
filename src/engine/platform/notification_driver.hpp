#pragma once
// Reminder backends: something that can show a reminder now, keep a plan of reminders for later
// (while the application runs, or ahead with the desktop's own timers) and report a click on one.
// The application decides what to remind of and when; a driver only delivers.
//
//   auto driver = NotificationDrivers().Create("desktop", setup);
//   driver->ReplacePlan({{1203, when, "Title", "Text"}});   // every earlier reminder goes
//   connection = driver->Clicked.AddListener([](int id) { ... });
//   driver->Poll(localNow);                                  // once a frame
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/driver_registry.hpp"
#include "engine/core/event.hpp"

namespace vora {

/// One reminder of a plan.
struct PlannedNotification {
    /// The application's id of the reminder; a click reports it.
    int id = 0;
    /// When it is due: local wall-clock time as file-time ticks (ILocalClock's form).
    int64_t localTime = 0;
    std::string title;
    std::string text;

    bool operator==(const PlannedNotification&) const = default;
};

/// What a driver needs to know of the application.
struct NotificationSetup {
    /// Shown by the desktop as the sender ("Vora").
    std::string appName;
    /// First part of the names of the desktop timers ("vora" gives "vora-reminder-1203.timer"):
    /// letters, digits, '-' and '_' only.
    std::string unitPrefix;
    /// The data folder: the plan is kept in its "notifications" folder.
    std::filesystem::path dataDir;
    /// The program a timer runs: `<executable> notify ID --data-dir DIR`. Empty: no timers.
    std::filesystem::path executable;
};

/// One reminder backend.
class NotificationDriver {
public:
    virtual ~NotificationDriver() = default;

    virtual std::string_view Name() const = 0;
    /// Shows a reminder at once; false when nothing can show it.
    virtual bool Show(const PlannedNotification& notification) = 0;
    /// Replaces every pending reminder with `plan` in one step: none of the old plan is left, and
    /// none of the new one is missing (an empty plan cancels them all).
    virtual void ReplacePlan(const std::vector<PlannedNotification>& plan) = 0;
    /// Takes every shown reminder off the screen.
    virtual void HideAll() = 0;
    /// Once a frame, with the local time: reports the clicks that arrived (Clicked) and shows the
    /// reminders a driver keeps itself when they fall due.
    virtual void Poll(int64_t localNow) = 0;

    /// A reminder was clicked: its id.
    Event<int> Clicked;
};

using NotificationDriverRegistry = DriverRegistry<NotificationDriver, const NotificationSetup&>;

/// The reminder drivers: "desktop" (the default: the freedesktop notification service over D-Bus,
/// timers of the user's systemd when one runs, else shown while the application runs),
/// "recording" (shows nothing, keeps what it was asked; tests) and "null" (nothing).
const NotificationDriverRegistry& NotificationDrivers();

/// Shows nothing and keeps nothing.
class NullNotificationDriver final : public NotificationDriver {
public:
    static constexpr std::string_view kName = "null";
    std::string_view Name() const override { return kName; }
    bool Show(const PlannedNotification&) override { return false; }
    void ReplacePlan(const std::vector<PlannedNotification>&) override {}
    void HideAll() override {}
    void Poll(int64_t) override {}
};

/// Shows nothing and keeps what it was asked, so tests can read what the application planned;
/// `Click` stands for the player clicking a reminder (reported at the next Poll, as a desktop
/// click is).
class RecordingNotificationDriver final : public NotificationDriver {
public:
    static constexpr std::string_view kName = "recording";
    std::string_view Name() const override { return kName; }
    bool Show(const PlannedNotification& notification) override;
    void ReplacePlan(const std::vector<PlannedNotification>& plan) override;
    void HideAll() override { ++hideCount_; }
    void Poll(int64_t localNow) override;

    void Click(int id) { pendingClicks_.push_back(id); }

    /// The plan of the last ReplacePlan.
    const std::vector<PlannedNotification>& Plan() const { return plan_; }
    /// Every plan handed over, oldest first.
    const std::vector<std::vector<PlannedNotification>>& Plans() const { return plans_; }
    const std::vector<PlannedNotification>& Shown() const { return shown_; }
    int HideCount() const { return hideCount_; }

private:
    std::vector<PlannedNotification> plan_;
    std::vector<std::vector<PlannedNotification>> plans_;
    std::vector<PlannedNotification> shown_;
    std::vector<int> pendingClicks_;
    int hideCount_ = 0;
};

/// "YYYY-MM-DDTHH:MM:SS" of a local file time.
std::string FormatLocalDateTime(int64_t localTime);

}  // namespace vora
