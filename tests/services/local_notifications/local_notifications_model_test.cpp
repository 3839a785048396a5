// The reminder plan's rules on a pinned local clock, with a service that records what it is asked:
// which message each day offset gets, the general ids, the hour window, calendar days over the
// changes to and from summer time, the plan's refusals (logged once), the rebuild on a config change
// and the click's decoding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/platform/local_clock.hpp"
#include "engine/platform/notification_plan_file.hpp"
#include "services/local_notifications/local_notifications_model.hpp"

namespace vora {
namespace {

/// Records the calls in order: "init", "clear", "schedule".
class RecordingService final : public ILocalNotificationsService {
public:
    void Initialize() override { calls.push_back("init"); }
    void ClearNotifications() override { calls.push_back("clear"); }
    // An empty list is recorded as well, which lets a test tell a refused plan (scheduled, but
    // empty) from disabled reminders (no call at all).
    void ScheduleNotifications(const std::vector<LocalNotificationData>& list) override {
        calls.push_back("schedule");
        scheduled.push_back(list);
    }
    const ClickCallback& NotificationClicked() const override { return clicked; }
    // Kept so that a test can play the platform and report a click by calling it.
    void SetNotificationClicked(ClickCallback callback) override { clicked = std::move(callback); }

    std::vector<std::string> calls;
    std::vector<std::vector<LocalNotificationData>> scheduled;
    ClickCallback clicked;
};

// A text that does not parse fails the test but does not stop it; the clock then starts at 0.
int64_t At(const std::string& text) {
    const std::optional<int64_t> time = ParseLocalDateTimeText(text);
    EXPECT_TRUE(time) << text;
    return time.value_or(0);
}

struct Fixture {
    // Hands the model the addresses of the other members. The model is declared last and so
    // destroyed first, while what it points to still exists. Initialize is left to the test, which
    // may change the config before the first plan is built.
    explicit Fixture(const std::string& now) : clock(At(now)) {
        data.notifications = {{7, "msg.first.title", "msg.first.text"},
                              {12, "msg.second.title", "msg.second.text"}};
        model.service = &service;
        model.config = &config;
        model.dataConfig = &data;
        model.notificationClicked = &clicked;
        model.localClock = &clock;
        model.timing = &timing;
        // A fixed seed makes the shuffle repeatable, so a test can work out the same order for
        // itself.
        model.SetDraws(NotificationDraws(42));
    }

    RecordingService service;
    LocalNotificationsConfig config;
    LocalNotificationsDataConfig data;
    NotificationClickedSignal clicked;
    ManualLocalClock clock;
    LocalNotificationsTiming timing;
    LocalNotificationsModel model;
};

TEST(LocalNotificationsModel, DaysOneThreeSevenWithTwoMessagesAlternateInTheShuffledOrder) {
    Fixture f("2027-01-15T14:40:00");
    f.config.notificationDays = {1, 3, 7};
    // A separate generator with the model's seed gives the order the model is about to draw,
    // without using up the model's own draws.
    NotificationDraws same(42);
    const std::vector<LocalNotificationConfigData> shuffled = f.data.GetRandomedNotificationList(same);
    ASSERT_EQ(shuffled.size(), 2u);
    f.model.Initialize();
    ASSERT_EQ(f.service.calls, (std::vector<std::string>{"init", "clear", "schedule"}));
    const std::vector<LocalNotificationData>& plan = f.service.scheduled.at(0);
    ASSERT_EQ(plan.size(), 3u);
    // A general id is the message id times 100 plus the day offset: message 12 on day 3 is 1203.
    // With two messages and three days, the third reminder goes back to the first message.
    const int first = shuffled[0].id, second = shuffled[1].id;
    EXPECT_EQ(plan[0].generalNotificationID, first * 100 + 1);
    EXPECT_EQ(plan[1].generalNotificationID, second * 100 + 3);
    EXPECT_EQ(plan[2].generalNotificationID, first * 100 + 7);
    EXPECT_EQ(plan[0].title, shuffled[0].title);
    EXPECT_EQ(plan[1].text, shuffled[1].text);
    EXPECT_EQ(FormatLocalDateTime(plan[2].notificationTime), "2027-01-22T14:40:00");
}

TEST(LocalNotificationsModel, EveryMessageOrderComesFromTheShuffle) {
    // Over many shuffles both orders of two messages come up: the draw is not fixed.
    LocalNotificationsDataConfig data;
    data.notifications = {{1, "a", "a"}, {2, "b", "b"}};
    NotificationDraws draws(7);
    int firstIsOne = 0;
    // The comparison adds 1 whenever message 1 comes first. About 100 of 200 are expected, and the
    // wide limits only rule out a fixed or heavily one-sided order.
    for (int i = 0; i < 200; ++i) firstIsOne += data.GetRandomedNotificationList(draws).front().id == 1;
    EXPECT_GT(firstIsOne, 50);
    EXPECT_LT(firstIsOne, 150);
}

TEST(LocalNotificationsModel, DisabledClearsAndSchedulesNothing) {
    Fixture f("2027-01-15T14:40:00");
    f.config.enabled = false;
    f.model.Initialize();
    // The old reminders are still cleared, so switching the feature off also removes those planned
    // earlier.
    EXPECT_EQ(f.service.calls, (std::vector<std::string>{"init", "clear"}));
    f.model.Rebuild();
    EXPECT_EQ(f.service.calls, (std::vector<std::string>{"init", "clear", "clear"}));
}

// The time now, the day offset, whether the hour window applies, and the local time the reminder
// must get.
struct WindowCase {
    const char* now;
    int days;
    bool dynamic;
    const char* expected;
};

TEST(LocalNotificationsModel, TheHourWindowMovesRemindersToItsEdges) {
    // The hour alone decides, against a window from 10 to 20: 09:59:59 is still hour 9 and moves
    // to 10:00:00, and 20:00:00 already counts as after. A moved reminder loses its minutes and
    // seconds but keeps its date, also with offset 0.
    const WindowCase cases[] = {
        {"2027-01-15T22:30:00", 1, true, "2027-01-16T20:00:00"},  // after the window: its end
        {"2027-01-15T07:15:00", 1, true, "2027-01-16T10:00:00"},  // before it: its start
        {"2027-01-15T14:40:00", 1, true, "2027-01-16T14:40:00"},  // inside: unchanged
        {"2027-01-15T20:00:00", 1, true, "2027-01-16T20:00:00"},  // the end hour counts as after
        {"2027-01-15T09:59:59", 1, true, "2027-01-16T10:00:00"},
        {"2027-01-15T22:30:00", 1, false, "2027-01-16T22:30:00"},  // no window
        {"2027-01-15T23:30:00", 0, true, "2027-01-15T20:00:00"},
        {"2027-12-31T22:30:00", 1, true, "2028-01-01T20:00:00"},  // over the year's end
        {"2028-02-28T12:00:00", 1, true, "2028-02-29T12:00:00"},  // a leap day
    };
    for (const WindowCase& c : cases) {
        Fixture f(c.now);
        f.config.dynamicSchedule = c.dynamic;
        EXPECT_EQ(FormatLocalDateTime(f.model.NotificationTime(c.days)), c.expected)
            << c.now << " + " << c.days << " days";
    }
}

TEST(LocalNotificationsModel, DaysAreCalendarDaysOverTheChangesOfSummerTime) {
    // Europe's clocks go forward on 28 March 2027 and back on 31 October: the reminder keeps the
    // local time of day, whatever the length of the day between.
    const WindowCase cases[] = {
        {"2027-03-27T14:40:00", 1, true, "2027-03-28T14:40:00"},
        {"2027-03-27T02:30:00", 1, false, "2027-03-28T02:30:00"},
        {"2027-10-30T14:40:00", 1, true, "2027-10-31T14:40:00"},
        {"2027-03-21T18:00:00", 7, true, "2027-03-28T18:00:00"},
    };
    for (const WindowCase& c : cases) {
        Fixture f(c.now);
        // The 02:30 row switches the window off, which would otherwise move the reminder to 10:00
        // and hide the hour that the clock change touches.
        f.config.dynamicSchedule = c.dynamic;
        EXPECT_EQ(FormatLocalDateTime(f.model.NotificationTime(c.days)), c.expected) << c.now;
    }
}

TEST(LocalNotificationsModel, DaysCountAsMinutesOnlyWhenTheTimingSaysSo) {
    Fixture f("2027-01-15T22:30:00");
    f.timing.daysAsMinutes = true;
    // The offset 3 adds three minutes to 22:30 and the date stays the same.
    EXPECT_EQ(FormatLocalDateTime(f.model.NotificationTime(3)), "2027-01-15T22:33:00");
}

// The last field is a part of the log line that must appear for the refusal.
struct RefusedCase {
    const char* name;
    std::vector<int> days;
    std::vector<LocalNotificationConfigData> messages;
    const char* logged;
};

TEST(LocalNotificationsModel, ABadPlanSchedulesNothingAndIsLoggedOnce) {
    // The offset has two digits in the general id. Day 100 of message 1 would give 200, the same
    // as day 0 of message 2, hence the limit of 99. One bad offset refuses the whole plan, the
    // valid day 1 beside it included.
    const RefusedCase cases[] = {
        {"no messages", {1, 3}, {}, "no reminder messages"},
        {"day 100", {1, 100}, {{1, "t", "x"}}, "day offset 100 is outside 0..99"},
        {"day -1", {-1}, {{1, "t", "x"}}, "day offset -1 is outside 0..99"},
        {"message id too large", {1}, {{LocalNotificationsUtils::kMaxMessageID + 1, "t", "x"}}, "message id"},
    };
    for (const RefusedCase& c : cases) {
        Fixture f("2027-01-15T14:40:00");
        f.config.notificationDays = c.days;
        f.data.notifications = c.messages;
        ScopedLogCapture log;
        f.model.Initialize();
        f.model.Rebuild();
        f.model.Rebuild();
        // Initialize and the two rebuilds each schedule once, and each time the list is empty.
        ASSERT_EQ(f.service.scheduled.size(), 3u) << c.name;
        for (const auto& plan : f.service.scheduled) EXPECT_TRUE(plan.empty()) << c.name;
        // Three refusals for the same reason leave a single line in the log.
        EXPECT_EQ(log.Count(c.logged), 1) << c.name;
    }
}

TEST(LocalNotificationsModel, ARepeatedDayGivesOneReminderPerId) {
    Fixture f("2027-01-15T14:40:00");
    f.data.notifications = {{5, "t", "x"}};
    // With one message, both entries for day 1 give the id 5 * 100 + 1 = 501. The second is left
    // out, so the plan has two reminders and not three.
    f.config.notificationDays = {1, 1, 2};
    const std::vector<LocalNotificationData> plan = f.model.BuildPlan();
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan[0].generalNotificationID, 501);
    EXPECT_EQ(plan[1].generalNotificationID, 502);
}

TEST(LocalNotificationsModel, AConfigChangeRebuildsThePlan) {
    Fixture f("2027-01-15T14:40:00");
    f.model.Initialize();
    // The test does not call Rebuild; applying the JSON is enough to make the model clear and
    // schedule again.
    f.config.ApplyJson(R"({"notificationDays":[2]})");
    ASSERT_EQ(f.service.calls, (std::vector<std::string>{"init", "clear", "schedule", "clear", "schedule"}));
    ASSERT_EQ(f.service.scheduled.back().size(), 1u);
    // The remainder is the day offset whichever message the shuffle put first, so the check does
    // not depend on the draw.
    EXPECT_EQ(f.service.scheduled.back()[0].generalNotificationID % 100, 2);
    f.config.ApplyJson(R"({"enabled":false})");
    EXPECT_EQ(f.service.calls.back(), "clear");
}

TEST(LocalNotificationsModel, AClickOnGeneralId1203ReportsMessage12DayOffset3) {
    Fixture f("2027-01-15T14:40:00");
    std::vector<NotificationClickedData> heard;
    const Connection listening =
        f.clicked.AddListener([&heard](NotificationClickedData d) { heard.push_back(d); });
    f.model.Initialize();
    // Initialize is what sets the service's callback; the clicks below go through it to the
    // signal.
    ASSERT_TRUE(f.service.clicked);
    // 1203 / 100 is message 12 and the remainder 3 is the day offset. The id 7 below splits the
    // same way into message 0 and day 7, and is reported rather than dropped.
    f.service.clicked(1203);
    f.service.clicked(7);
    EXPECT_EQ(heard, (std::vector<NotificationClickedData>{{12, 3}, {0, 7}}));
}

TEST(LocalNotificationsModel, AClickAfterTheModelIsGoneReachesNothing) {
    // Declared outside the block so that it outlives the model and still holds the callback the
    // model gave it.
    RecordingService service;
    {
        Fixture f("2027-01-15T14:40:00");
        f.model.service = &service;
        f.model.Initialize();
    }
    // The callback is still set after the model's end, so it has to notice by itself that there is
    // no model left to report to.
    ASSERT_TRUE(service.clicked);
    service.clicked(1203);  // the model is gone: nothing is dispatched, nothing crashes
}

TEST(LocalNotificationsConfig, RefusesAWindowThatCannotWork) {
    // 0 and 24 are the outermost hours allowed, and the start may not lie after the end. A row
    // that names one hour is judged together with the default of the other.
    const std::pair<const char*, bool> cases[] = {
        {R"({"dynamicScheduleHourMin":10,"dynamicScheduleHourMax":20})", true},
        {R"({"dynamicScheduleHourMin":0,"dynamicScheduleHourMax":24})", true},
        {R"({"dynamicScheduleHourMin":-1})", false},
        {R"({"dynamicScheduleHourMax":25})", false},
        {R"({"dynamicScheduleHourMin":21,"dynamicScheduleHourMax":20})", false},
    };
    for (const auto& [json, accepted] : cases) {
        // A new config for each row, so that hours applied by one row cannot decide the result of
        // the next.
        LocalNotificationsConfig config;
        if (accepted)
            EXPECT_NO_THROW(config.ApplyJson(json)) << json;
        else
            EXPECT_THROW(config.ApplyJson(json), std::exception) << json;
    }
}

}  // namespace
}  // namespace vora
