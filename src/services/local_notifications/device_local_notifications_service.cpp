#include "services/local_notifications/device_local_notifications_service.hpp"

#include "framework/utils/frame_routine_runner.hpp"

namespace vora {

DeviceLocalNotificationsService::~DeviceLocalNotificationsService() {
    for (const RoutineHandle& handle : routines_) FrameRoutineRunner::Stop(handle);
}

void DeviceLocalNotificationsService::Initialize() {
    if (callbacksAttached || !driver) return;
    driverClicked_ = driver->Clicked.AddListener([this](int id) {
        if (clicked_) clicked_(id);
    });
    callbacksAttached = true;
    routines_.push_back(FrameRoutineRunner::Run(Poll()));
}

Routine DeviceLocalNotificationsService::Poll() {
    for (;;) {
        // From the frame after the start: a click saved before it reaches the modules that
        // initialise after this one (analytics) only once they are all up.
        co_await NextFrame();
        if (driver) driver->Poll(localClock ? localClock->NowFileTime() : 0);
    }
}

void DeviceLocalNotificationsService::ClearNotifications() {
    ++generation_;
    routines_.push_back(FrameRoutineRunner::Run(ClearAfterFrames(generation_)));
}

void DeviceLocalNotificationsService::ScheduleNotifications(
    const std::vector<LocalNotificationData>& notifications) {
    std::vector<PlannedNotification> plan;
    for (const LocalNotificationData& n : notifications)
        plan.push_back({n.generalNotificationID, n.notificationTime, n.title, n.text});
    scheduledGeneration_ = generation_;
    routines_.push_back(FrameRoutineRunner::Run(ScheduleAfterFrames(generation_, std::move(plan))));
}

Routine DeviceLocalNotificationsService::ClearAfterFrames(uint64_t generation) {
    for (int i = 0; i < kClearFrames; ++i) co_await NextFrame();
    if (!driver) co_return;
    driver->HideAll();
    // A schedule asked after this clear replaces the plan itself, a frame later, in one step.
    if (generation == generation_ && scheduledGeneration_ != generation) driver->ReplacePlan({});
}

Routine DeviceLocalNotificationsService::ScheduleAfterFrames(uint64_t generation,
                                                             std::vector<PlannedNotification> plan) {
    for (int i = 0; i < kScheduleFrames; ++i) co_await NextFrame();
    // A later clear (and whatever followed it) decides the plan.
    if (driver && generation == generation_) driver->ReplacePlan(plan);
}

}  // namespace vora
