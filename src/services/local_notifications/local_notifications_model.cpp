/*
 * Turns the configured days and messages into a dated plan and keeps that plan current. Start, a
 * config change and regained focus take the same path: clear the service, then hand it a newly
 * built plan if reminders are enabled. Clicks travel the other way, from the service as one
 * general id that is split and dispatched as a signal.
 */
#include "services/local_notifications/local_notifications_model.hpp"

#include <algorithm>
#include <set>

#include "engine/core/log.hpp"
#include "framework/utils/application_focus_manager.hpp"

namespace vora {
namespace {

constexpr int64_t kTicksPerSecond = ManualLocalClock::kTicksPerSecond;
constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
constexpr int64_t kTicksPerHour = 3'600 * kTicksPerSecond;

// Rounds down where plain division rounds toward zero: FloorDiv(-1, 24) is 0 - 1 = -1. A negative
// tick count therefore still finds the midnight before it.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

int64_t AddLocalDays(int64_t localTime, int days) {
    // Local file time counts the wall clock: every local day has 24 of its hours, whatever the
    // clocks did that day, so a calendar day is one day of ticks here.
    return localTime + int64_t{days} * kTicksPerDay;
}

LocalNotificationsModel::~LocalNotificationsModel() {
    *alive_ = false;
}

void LocalNotificationsModel::Initialize() {
    // Attached once, so a second Initialize replaces the plan without doubling the listeners.
    if (!callbacksAttached) {
        if (config) configChanged_ = config->OnChanged.AddListener([this](AbstractConfig&) { Rebuild(); });
        if (Event<bool>* focus = ApplicationFocusManager::ApplicationFocusChanged())
            focusChanged_ = focus->AddListener([this](bool focused) {
                // Losing focus leaves the plan as it was placed.
                if (focused) Rebuild();
            });
        // The service may keep this callback after the model is gone; the weak pointer then fails
        // to lock and the captured `this` is not touched.
        if (service)
            service->SetNotificationClicked([this, alive = std::weak_ptr<bool>(alive_)](int general) {
                if (const auto still = alive.lock(); still && *still) OnNotificationClicked(general);
            });
        callbacksAttached = true;
    }
    if (!service) return;
    service->Initialize();
    // The clear comes first because the device service drops a schedule that a later clear
    // follows. It also runs when reminders are disabled, which removes an earlier plan.
    service->ClearNotifications();
    if (config && config->enabled) service->ScheduleNotifications(BuildPlan());
}

void LocalNotificationsModel::Rebuild() {
    if (!service) return;
    service->ClearNotifications();
    if (config && config->enabled) service->ScheduleNotifications(BuildPlan());
}

std::vector<LocalNotificationData> LocalNotificationsModel::BuildPlan() {
    const std::vector<int> days = config ? config->NotificationDays() : std::vector<int>{};
    const std::vector<LocalNotificationConfigData> messages =
        dataConfig ? dataConfig->GetRandomedNotificationList(draws_)
                   : std::vector<LocalNotificationConfigData>{};
    // The first problem found is kept, and a single bad day or id empties the whole plan.
    std::string problem;
    if (messages.empty() && !days.empty()) problem = "There are no reminder messages";
    for (const int day : days)
        if (problem.empty() && (day < 0 || day >= LocalNotificationsUtils::kDaysPerMessage))
            problem = "The day offset " + std::to_string(day) + " is outside 0..99";
    for (const LocalNotificationConfigData& message : messages)
        if (problem.empty() && (message.id < 0 || message.id > LocalNotificationsUtils::kMaxMessageID))
            problem = "The message id " + std::to_string(message.id) + " is outside 0.." +
                      std::to_string(LocalNotificationsUtils::kMaxMessageID);
    if (!problem.empty()) {
        // Rebuilds come with every return to the game, so an unchanged problem is logged once; a
        // good plan resets this.
        if (problem != loggedProblem_)
            Log::Error("[Notifications] " + problem + ": no reminder is scheduled");
        loggedProblem_ = problem;
        return {};
    }
    loggedProblem_.clear();
    std::vector<LocalNotificationData> plan;
    std::set<int> ids;
    for (std::size_t i = 0; i < days.size(); ++i) {
        // Messages repeat when days outnumber them: with two messages, the third day takes the
        // first again. The size is not zero here, as days without messages returned above.
        const LocalNotificationConfigData& message = messages[i % messages.size()];
        LocalNotificationData n;
        n.notificationTime = NotificationTime(days[i]);
        // Message 5 on day 3 becomes 503.
        n.generalNotificationID = LocalNotificationsUtils::AssembleGeneralNotificationID(message.id, days[i]);
        // One reminder an id: a click must name one reminder.
        if (!ids.insert(n.generalNotificationID).second) continue;
        n.title = localizationModel ? localizationModel->GetString(message.title) : message.title;
        n.text = localizationModel ? localizationModel->GetString(message.text) : message.text;
        plan.push_back(std::move(n));
    }
    return plan;
}

int64_t LocalNotificationsModel::NotificationTime(int days) const {
    const int64_t now = localClock ? localClock->NowFileTime() : 0;
    // Minute spacing skips the hour window, which would otherwise pile the reminders onto one
    // hour.
    if (timing && timing->daysAsMinutes) return now + int64_t{days} * 60 * kTicksPerSecond;
    const int64_t t = AddLocalDays(now, days);
    if (!config || !config->dynamicSchedule) return t;
    const int64_t midnight = FloorDiv(t, kTicksPerDay) * kTicksPerDay;
    const int64_t hour = (t - midnight) / kTicksPerHour;
    // The day stays the same in both moves: with a window of 10 to 20, 08:30 becomes 10:00, 19:59
    // stays, and 23:15 goes back to 20:00.
    if (hour < config->dynamicScheduleHourMin)
        return midnight + config->dynamicScheduleHourMin * kTicksPerHour;
    if (hour >= config->dynamicScheduleHourMax)
        return midnight + config->dynamicScheduleHourMax * kTicksPerHour;
    return t;
}

void LocalNotificationsModel::OnNotificationClicked(int generalNotificationID) {
    if (!notificationClicked) return;
    notificationClicked->Dispatch(NotificationClickedData{
        LocalNotificationsUtils::GetNotificationIDFromGeneralNotificationID(generalNotificationID),
        LocalNotificationsUtils::GetNotificationTimeFromGeneralNotificationID(generalNotificationID)});
}

}  // namespace vora
