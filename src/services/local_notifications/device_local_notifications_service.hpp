#pragma once
// The bound reminder service: hands the plan to the platform's notification driver
// (engine/platform/notification_driver: the desktop's, a recording one in tests). Clearing waits
// four frames and scheduling five, so a clear and a schedule asked in one frame cancel the old plan
// before the new one is placed; and they reach the driver as one replacement of the whole plan,
// so no moment has the old and the new plan mixed, nor neither. The driver is polled every frame
// with the local time (clicks, reminders shown while the game runs).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/di/injector.hpp"
#include "engine/platform/local_clock.hpp"
#include "engine/platform/notification_driver.hpp"
#include "engine/runtime/routine.hpp"
#include "engine/runtime/routine_runner.hpp"
#include "services/local_notifications/ilocal_notifications_service.hpp"

namespace vora {

class DeviceLocalNotificationsService final : public ILocalNotificationsService {
public:
    static constexpr int kClearFrames = 4;
    static constexpr int kScheduleFrames = 5;

    NotificationDriver* driver = nullptr;
    ILocalClock* localClock = nullptr;
    VORA_INJECT(driver, localClock)

    DeviceLocalNotificationsService() = default;
    DeviceLocalNotificationsService(const DeviceLocalNotificationsService&) = delete;
    DeviceLocalNotificationsService& operator=(const DeviceLocalNotificationsService&) = delete;
    ~DeviceLocalNotificationsService() override;

    /// Subscribes to the driver's clicks and starts polling it; once.
    void Initialize() override;
    void ClearNotifications() override;
    void ScheduleNotifications(const std::vector<LocalNotificationData>& notifications) override;
    const ClickCallback& NotificationClicked() const override { return clicked_; }
    void SetNotificationClicked(ClickCallback callback) override { clicked_ = std::move(callback); }

    bool callbacksAttached = false;

private:
    Routine Poll();
    Routine ClearAfterFrames(uint64_t generation);
    Routine ScheduleAfterFrames(uint64_t generation, std::vector<PlannedNotification> plan);

    ClickCallback clicked_;
    Connection driverClicked_;
    std::vector<RoutineHandle> routines_;
    /// One more at every clear: a schedule applies only while no later clear came.
    uint64_t generation_ = 0;
    /// The generation the last schedule was asked in; its clear leaves the replacement to it.
    uint64_t scheduledGeneration_ = UINT64_MAX;
};

}  // namespace vora
