#pragma once
// Where the reminder plan goes: the bound service hands it to the platform's notification driver;
// the null one keeps the click callback and does nothing.
#include <functional>
#include <vector>

#include "services/local_notifications/local_notification_data.hpp"

namespace vora {

/// Schedules and clears the device's reminders and reports a click on one.
class ILocalNotificationsService {
public:
    using ClickCallback = std::function<void(int generalNotificationID)>;
    virtual ~ILocalNotificationsService() = default;

    virtual void Initialize() = 0;
    /// Hides the shown reminders and cancels the scheduled ones.
    virtual void ClearNotifications() = 0;
    /// Schedules the whole list, in list order.
    virtual void ScheduleNotifications(const std::vector<LocalNotificationData>& notifications) = 0;
    /// Called with the general id of a clicked reminder.
    virtual const ClickCallback& NotificationClicked() const = 0;
    virtual void SetNotificationClicked(ClickCallback callback) = 0;
};

/// Stores the callback; does nothing else.
class NullLocalNotificationsService final : public ILocalNotificationsService {
public:
    void Initialize() override {}
    void ClearNotifications() override {}
    void ScheduleNotifications(const std::vector<LocalNotificationData>&) override {}
    const ClickCallback& NotificationClicked() const override { return clicked_; }
    void SetNotificationClicked(ClickCallback callback) override { clicked_ = std::move(callback); }

private:
    ClickCallback clicked_;
};

}  // namespace vora
