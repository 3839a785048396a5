/*
 * Builds the table of reminder drivers on first use and implements the driver that records calls.
 * Its Show and ReplacePlan keep copies that tests read back, and Poll passes the clicks queued by
 * Click on through the Clicked event.
 */
#include "engine/platform/notification_driver.hpp"

#ifndef __EMSCRIPTEN__
#include "engine/platform/desktop_notification_driver.hpp"
#endif

namespace vora {

const NotificationDriverRegistry& NotificationDrivers() {
    static const NotificationDriverRegistry drivers = [] {
        NotificationDriverRegistry r("Notifications", "notification");
#ifndef __EMSCRIPTEN__
        // The browser has neither the desktop's notification service nor its timers.
        r.Add(std::string(DesktopNotificationDriver::kName),
              [](const NotificationSetup& setup) { return DesktopNotificationDriver::Create(setup); });
#endif
        r.Add(std::string(RecordingNotificationDriver::kName), [](const NotificationSetup&) {
            return std::unique_ptr<NotificationDriver>(std::make_unique<RecordingNotificationDriver>());
        });
        r.Add(std::string(NullNotificationDriver::kName), [](const NotificationSetup&) {
            return std::unique_ptr<NotificationDriver>(std::make_unique<NullNotificationDriver>());
        });
        return r;
    }();
    return drivers;
}

bool RecordingNotificationDriver::Show(const PlannedNotification& notification) {
    shown_.push_back(notification);
    return true;
}

void RecordingNotificationDriver::ReplacePlan(const std::vector<PlannedNotification>& plan) {
    plan_ = plan;
    plans_.push_back(plan);
}

void RecordingNotificationDriver::Poll(int64_t) {
    // Swapped out before dispatching: a listener that calls Click then adds to an emptied list,
    // not to the one being walked, and that click is reported at the next Poll.
    std::vector<int> clicks;
    clicks.swap(pendingClicks_);
    for (const int id : clicks) Clicked.Dispatch(id);
}

}  // namespace vora
