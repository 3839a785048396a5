#pragma once
// The desktop's reminders: shown through the freedesktop notification service (DbusNotifier);
// planned ahead with the user's systemd timers when a user systemd answers (SystemdTimerScheduler),
// else kept and shown while the application runs. Every plan is also written to the data folder
// (notification_plan_file), where the timers' `notify` and the tools read it; a click that
// `notify` saw there is reported at the application's next start.
#include <memory>
#include <vector>

#include "engine/platform/dbus_notifier.hpp"
#include "engine/platform/notification_driver.hpp"
#include "engine/platform/systemd_timers.hpp"

namespace vora {

class DesktopNotificationDriver final : public NotificationDriver {
public:
    static constexpr std::string_view kName = "desktop";

    /// `scheduler` null: no timers, the plan is shown while the application runs. The clicks saved
    /// in the data folder are taken now and reported at the first Poll.
    DesktopNotificationDriver(NotificationSetup setup, std::unique_ptr<DbusNotifier> notifier,
                              std::unique_ptr<SystemdTimerScheduler> scheduler);
    /// The real desktop: the session bus, and the user's systemd when it answers and `setup` names
    /// a program.
    static std::unique_ptr<NotificationDriver> Create(const NotificationSetup& setup);

    std::string_view Name() const override { return kName; }
    bool Show(const PlannedNotification& notification) override;
    void ReplacePlan(const std::vector<PlannedNotification>& plan) override;
    void HideAll() override;
    void Poll(int64_t localNow) override;

    bool UsesTimers() const { return scheduler_ != nullptr; }
    /// The reminders still to show while the application runs (none with timers).
    const std::vector<PlannedNotification>& Pending() const { return pending_; }

private:
    NotificationSetup setup_;
    std::unique_ptr<DbusNotifier> notifier_;
    std::unique_ptr<SystemdTimerScheduler> scheduler_;
    std::vector<PlannedNotification> pending_;
    std::vector<int> clicks_;
    int64_t lastNow_ = 0;
};

}  // namespace vora
