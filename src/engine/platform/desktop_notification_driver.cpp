/*
 * Shows reminders at once or at their planned time, and passes clicks on to the application. A
 * plan goes to the systemd timers if they accept it, otherwise into pending_, which Poll works
 * through. Poll must therefore be called regularly: it also drives the D-Bus signals. Clicks from
 * the notifier and from the data folder gather in clicks_ and leave only through Poll.
 */
#include "engine/platform/desktop_notification_driver.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/platform/notification_plan_file.hpp"

namespace vora {

DesktopNotificationDriver::DesktopNotificationDriver(NotificationSetup setup,
                                                     std::unique_ptr<DbusNotifier> notifier,
                                                     std::unique_ptr<SystemdTimerScheduler> scheduler)
    : setup_(std::move(setup)), notifier_(std::move(notifier)), scheduler_(std::move(scheduler)) {
    if (notifier_) {
        // Only queues the id, so Clicked does not run in the middle of D-Bus dispatching.
        // Capturing this holds because the driver owns the notifier.
        notifier_->onClicked = [this](int id) { clicks_.push_back(id); };
    }
    if (!setup_.dataDir.empty()) clicks_ = TakeNotificationClicks(setup_.dataDir);
}

std::unique_ptr<NotificationDriver> DesktopNotificationDriver::Create(const NotificationSetup& setup) {
    auto notifier = std::make_unique<DbusNotifier>(setup.appName);
    std::unique_ptr<SystemdTimerScheduler> scheduler;
    const std::filesystem::path unitDir = SystemdTimerScheduler::UserUnitDir();
    if (!setup.executable.empty() && !setup.dataDir.empty() && !unitDir.empty()) {
        // Making the path absolute or building the scheduler may throw; the driver then works
        // without timers.
        try {
            scheduler = std::make_unique<SystemdTimerScheduler>(
                SystemdTimerScheduler::Options{unitDir, setup.unitPrefix, setup.executable,
                                               std::filesystem::absolute(setup.dataDir), RunProgram});
            if (!scheduler->Available()) scheduler.reset();
        } catch (const std::exception& error) {
            Log::Warning("[Notifications] " + EscapeControlBytes(error.what()));
            scheduler.reset();
        }
    }
    Log::Info(scheduler ? "[Notifications] Reminders are planned with the user's systemd timers"
                        : "[Notifications] No user systemd: reminders show while the game runs");
    return std::make_unique<DesktopNotificationDriver>(setup, std::move(notifier), std::move(scheduler));
}

bool DesktopNotificationDriver::Show(const PlannedNotification& n) {
    return notifier_ && notifier_->Show(n.id, n.title, n.text);
}

void DesktopNotificationDriver::ReplacePlan(const std::vector<PlannedNotification>& plan) {
    // The file first: a timer of the old plan that fires meanwhile finds its id gone and shows nothing.
    if (!setup_.dataDir.empty()) {
        try {
            WriteNotificationPlan(setup_.dataDir, plan);
        } catch (const std::exception& error) {
            Log::Warning("[Notifications] The plan is not kept: " + EscapeControlBytes(error.what()));
        }
    }
    // The timers now hold the whole plan, so pending_ is emptied or Poll would show the reminders
    // a second time.
    if (scheduler_ && scheduler_->Replace(plan)) {
        pending_.clear();
        return;
    }
    if (scheduler_) Log::Warning("[Notifications] The timers failed: the reminders show while the game runs");
    pending_.clear();
    // Before the first Poll the time is unknown and the whole plan is kept. With lastNow_ at 100,
    // a reminder for 90 is dropped and one for 100 is kept.
    for (const PlannedNotification& n : plan)
        if (lastNow_ == 0 || n.localTime >= lastNow_) pending_.push_back(n);
}

void DesktopNotificationDriver::HideAll() {
    if (notifier_) notifier_->CloseAll();
}

void DesktopNotificationDriver::Poll(int64_t localNow) {
    lastNow_ = localNow;
    if (notifier_) notifier_->Dispatch(0);
    // Moves the due reminders to the end and keeps their order: at 100, the times 90, 150, 100
    // become 150, 90, 100, and the last two are shown.
    const auto due =
        std::stable_partition(pending_.begin(), pending_.end(),
                              [localNow](const PlannedNotification& n) { return n.localTime > localNow; });
    std::vector<PlannedNotification> show(due, pending_.end());
    // Removed before showing, so each is tried once.
    pending_.erase(due, pending_.end());
    for (const PlannedNotification& n : show) Show(n);
    std::vector<int> clicks;
    // Emptied first, so a click queued while the handlers run waits for the next Poll.
    clicks.swap(clicks_);
    for (const int id : clicks) Clicked.Dispatch(id);
}

}  // namespace vora
