// The user's systemd timers behind a fake systemctl (the real user's systemd is never touched): the
// units a plan writes, what systemctl is asked and in what order, the escaping of the paths that
// go into a unit, a replacement that leaves only the new plan, and the UTC moment of a local time
// across the changes of summer time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/error.hpp"
#include "engine/platform/notification_plan_file.hpp"
#include "engine/platform/systemd_timers.hpp"
#include "support/run_process.hpp"

namespace vora {
namespace {

namespace fs = std::filesystem;

/// TZ set for the test's span.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        // The old value is copied because `setenv` may invalidate the pointer from `getenv`. The
        // flag tells a variable that was unset from one that was empty.
        if (const char* tz = std::getenv("TZ")) saved_ = tz, had_ = true;
        setenv("TZ", zone, 1);
        // Makes the C library read TZ again. The destructor does the same after restoring it, or
        // later tests would go on in this zone.
        tzset();
    }
    ~ScopedTimeZone() {
        if (had_)
            setenv("TZ", saved_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::string saved_;
    bool had_ = false;
};

int64_t At(const char* text) {
    return ParseLocalDateTimeText(text).value();
}

// Stands in for systemctl: records each command line and returns `answer` as its result. The
// runner holds a pointer to this object, so the object must outlive the scheduler and stay where
// it is; `answer` is read at each call, so a later change takes effect.
struct FakeSystemctl {
    std::vector<std::vector<std::string>> calls;
    int answer = 0;
    CommandRunner Runner() {
        return [this](const std::vector<std::string>& argv) {
            calls.push_back(argv);
            return answer;
        };
    }
};

// Only the units folder lies in the scratch folder. The program and data paths are just text that
// goes into the units; nothing is run or read there.
SystemdTimerScheduler::Options Options(const fs::path& dir, FakeSystemctl& fake) {
    return {dir / "units", "vora", "/opt/vora/bin/vora", "/home/p/.local/share/vora", fake.Runner()};
}

TEST(SystemdTimers, APlanWritesOneTimerAndServiceAReminderAndStartsThem) {
    // Fixes the zone so the expected text is the same on every machine: 20:00 in Berlin in January
    // is 19:00 UTC.
    const ScopedTimeZone zone("Europe/Berlin");
    const fs::path dir = testing::TestScratch("systemd_timers_test");
    fs::remove_all(dir / "units");
    FakeSystemctl fake;
    SystemdTimerScheduler scheduler(Options(dir, fake));
    ASSERT_TRUE(scheduler.Replace(
        {{101, At("2027-01-16T20:00:00"), "T", "X"}, {203, At("2027-01-18T14:40:00"), "", ""}}));
    EXPECT_EQ(testing::Slurp(dir / "units" / "vora-reminder-101.timer"),
              "[Unit]\nDescription=vora reminder 101\n\n[Timer]\nOnCalendar=2027-01-16 19:00:00 UTC\n"
              "AccuracySec=1min\nUnit=vora-reminder-101.service\n\n[Install]\nWantedBy=timers.target\n");
    // The title and text do not appear in the unit. The command gets only the id and the data
    // folder, so no quoting of a reminder's words is needed here.
    EXPECT_EQ(
        testing::Slurp(dir / "units" / "vora-reminder-101.service"),
        "[Unit]\nDescription=vora reminder 101\n\n[Service]\nType=simple\nExecStart=\"/opt/vora/bin/vora\" "
        "\"notify\" \"101\" \"--data-dir\" \"/home/p/.local/share/vora\"\n");
    EXPECT_EQ(scheduler.InstalledIds(), (std::vector<int>{101, 203}));
    // The order matters. The reload makes systemd read the new files before they are named,
    // enabling keeps the timers for later logins, and a restart, unlike a start, also makes a
    // timer that is already running take up its new time.
    const std::vector<std::vector<std::string>> expected = {
        {"systemctl", "--user", "daemon-reload"},
        {"systemctl", "--user", "enable", "vora-reminder-101.timer", "vora-reminder-203.timer"},
        {"systemctl", "--user", "restart", "vora-reminder-101.timer", "vora-reminder-203.timer"}};
    EXPECT_EQ(fake.calls, expected);
}

TEST(SystemdTimers, ANewPlanLeavesOnlyItsOwnTimers) {
    const fs::path dir = testing::TestScratch("systemd_timers_test");
    fs::remove_all(dir / "units");
    FakeSystemctl fake;
    SystemdTimerScheduler scheduler(Options(dir, fake));
    ASSERT_TRUE(scheduler.Replace(
        {{101, At("2027-01-16T20:00:00"), "", ""}, {203, At("2027-01-18T14:40:00"), "", ""}}));
    // Another program's units and a name that only looks like ours stay.
    std::ofstream(dir / "units" / "other-reminder-5.timer") << "x";
    // Id 7 would be written as "7", so a name with "07" was not made by the scheduler and must not
    // be deleted.
    std::ofstream(dir / "units" / "vora-reminder-07.timer") << "x";
    // Forgets the first plan's commands, so that `calls[0]` below is the first command of the
    // replacement.
    fake.calls.clear();
    ASSERT_TRUE(scheduler.Replace(
        {{203, At("2027-01-19T14:40:00"), "", ""}, {302, At("2027-01-20T10:00:00"), "", ""}}));
    EXPECT_EQ(scheduler.InstalledIds(), (std::vector<int>{203, 302}));
    EXPECT_FALSE(fs::exists(dir / "units" / "vora-reminder-101.service"));
    EXPECT_TRUE(fs::exists(dir / "units" / "other-reminder-5.timer"));
    EXPECT_TRUE(fs::exists(dir / "units" / "vora-reminder-07.timer"));
    ASSERT_FALSE(fake.calls.empty());
    // Only 101 is disabled, because 203 is in both plans. This comes before anything else, so the
    // old timer is stopped and its links removed before the new units are loaded.
    EXPECT_EQ(fake.calls[0], (std::vector<std::string>{"systemctl", "--user", "disable", "--now",
                                                       "vora-reminder-101.timer"}));
    EXPECT_NE(testing::Slurp(dir / "units" / "vora-reminder-203.timer").find("2027-01-19"),
              std::string::npos);

    // An empty plan cancels everything of ours.
    fake.calls.clear();
    ASSERT_TRUE(scheduler.Replace({}));
    EXPECT_TRUE(scheduler.InstalledIds().empty());
    // With no timers left to enable or restart, the reload is the last command, and it makes
    // systemd forget the deleted units.
    EXPECT_EQ(fake.calls.back(), (std::vector<std::string>{"systemctl", "--user", "daemon-reload"}));
}

TEST(SystemdTimers, AFailingSystemctlIsReported) {
    const fs::path dir = testing::TestScratch("systemd_timers_test");
    fs::remove_all(dir / "units");
    FakeSystemctl fake;
    fake.answer = 1;
    SystemdTimerScheduler scheduler(Options(dir, fake));
    EXPECT_FALSE(scheduler.Available());
    // The probe asks the user's systemd for its environment: that needs a running manager to
    // answer, but changes nothing.
    EXPECT_EQ(fake.calls.back(),
              (std::vector<std::string>{"systemctl", "--user", "--quiet", "show-environment"}));
    EXPECT_FALSE(scheduler.Replace({{101, At("2027-01-16T20:00:00"), "", ""}}));
}

TEST(SystemdTimers, PathsAreQuotedSoThatNothingInThemChangesWhatRuns) {
    // Quotes and backslashes get a backslash. A percent sign is doubled because it starts a
    // specifier in a unit file, and a dollar sign because systemd would expand a variable there.
    // Spaces, the semicolon and letters beyond ASCII only need the surrounding quotes.
    const std::pair<const char*, const char*> cases[] = {
        {"/home/p/My Games/vora", R"("/home/p/My Games/vora")"},
        {R"(/d/a"b)", R"("/d/a\"b")"},
        {R"(/d/a\b)", R"("/d/a\\b")"},
        {"/d/100%h", R"("/d/100%%h")"},
        {"/d/$HOME;rm -rf ~", R"("/d/$$HOME;rm -rf ~")"},
        {"/d/ünï", R"("/d/ünï")"},
    };
    for (const auto& [raw, quoted] : cases) EXPECT_EQ(QuoteUnitArgument(raw), quoted) << raw;
    // A line break would end the setting and let the rest of the path be read as another one, so
    // it is refused instead of escaped.
    EXPECT_THROW(QuoteUnitArgument("/d/a\nExecStartPre=/bin/evil"), ArgumentError);
    // The length of 5 takes in the NUL, where a string built from the plain literal would stop
    // before it.
    EXPECT_THROW(QuoteUnitArgument(std::string("/d/a\0b", 5)), ArgumentError);

    // A data folder with a line break writes no unit at all.
    const fs::path dir = testing::TestScratch("systemd_timers_test");
    fs::remove_all(dir / "units");
    FakeSystemctl fake;
    SystemdTimerScheduler::Options options = Options(dir, fake);
    options.dataDir = "/d/a\n[Service]";
    SystemdTimerScheduler scheduler(options);
    // `Replace` reports the bad path by returning false, although the quoting function throws. No
    // service file and no systemctl call may come before that check.
    EXPECT_FALSE(scheduler.Replace({{101, At("2027-01-16T20:00:00"), "", ""}}));
    EXPECT_FALSE(fs::exists(dir / "units" / "vora-reminder-101.service"));
    EXPECT_TRUE(fake.calls.empty());
}

TEST(SystemdTimers, APrefixThatIsNoUnitNameIsRefused) {
    FakeSystemctl fake;
    // The prefix becomes part of file and unit names, so an empty one and those with a space, a
    // slash or a dot are refused when the scheduler is built.
    for (const char* prefix : {"", "vo ra", "vora/..", "vora.timer"}) {
        SystemdTimerScheduler::Options options = Options("/tmp", fake);
        options.unitPrefix = prefix;
        // The braces matter: with parentheses this would declare a new variable called `options`
        // instead of building a scheduler from the existing one.
        EXPECT_THROW(SystemdTimerScheduler{options}, ArgumentError) << prefix;
    }
}

TEST(SystemdTimers, LocalTimesBecomeTheirUtcMomentOverTheChangesOfSummerTime) {
    const ScopedTimeZone zone("Europe/Berlin");
    const std::pair<const char*, const char*> cases[] = {
        {"2027-01-16T20:00:00", "2027-01-16 19:00:00 UTC"},  // winter: UTC+1
        {"2027-03-28T01:30:00", "2027-03-28 00:30:00 UTC"},  // before the move forward
        {"2027-03-28T03:30:00", "2027-03-28 01:30:00 UTC"},  // after it: UTC+2
        {"2027-07-01T10:00:00", "2027-07-01 08:00:00 UTC"},
        {"2027-10-31T12:00:00", "2027-10-31 11:00:00 UTC"},  // after the move back
    };
    // The offset must be that of the date itself, not today's: on 28 March 01:30 becomes 00:30
    // UTC, an hour back, while 03:30 becomes 01:30 UTC, two hours back.
    for (const auto& [local, utc] : cases) EXPECT_EQ(CalendarOfLocalTime(At(local)), utc) << local;
    // 02:30 on 28 March does not exist there: the timer still gets a moment, in the hour after the gap.
    const std::string skipped = CalendarOfLocalTime(At("2027-03-28T02:30:00"));
    // Read with the winter offset 02:30 is 01:30 UTC, with the summer offset 00:30 UTC. C
    // libraries differ in which they choose, so both are accepted.
    EXPECT_TRUE(skipped == "2027-03-28 01:30:00 UTC" || skipped == "2027-03-28 00:30:00 UTC") << skipped;
}

TEST(NotificationPlanFile, APlanReadsBackAsWritten) {
    const fs::path dir = testing::TestScratch("notification_plan_file_test");
    fs::remove_all(dir / "notifications");
    // Quotes, a line break and a letter beyond ASCII have to survive the JSON escaping; the second
    // entry checks that seconds and empty texts are kept.
    const std::vector<PlannedNotification> plan = {
        {101, At("2027-01-16T20:00:00"), "Títle \"one\"", "Line\ntwo"},
        {1203, At("2027-01-18T14:40:05"), "", ""}};
    WriteNotificationPlan(dir, plan);
    EXPECT_EQ(ReadNotificationPlan(dir), plan);
    // Writing an empty plan must leave a readable file, since a missing one is an error and not an
    // empty plan.
    WriteNotificationPlan(dir, {});
    EXPECT_TRUE(ReadNotificationPlan(dir).empty());
}

TEST(NotificationPlanFile, ABadPlanFileIsAnErrorNamingTheFile) {
    const fs::path dir = testing::TestScratch("notification_plan_file_test");
    // Each pair holds the file's bytes and a piece of the expected message. A null pointer means
    // no file at all, an empty string a file without content. The bad entries are a negative id,
    // 30 February and a number as title.
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, "no reminders were planned here"},
        {"", "not JSON"},
        {"{\"reminders\":{}}", "no \"reminders\" list"},
        {"{\"reminders\":[{\"id\":-1,\"time\":\"2027-01-16T20:00:00\",\"title\":\"\",\"text\":\"\"}]}",
         "reminders[0].id"},
        {"{\"reminders\":[{\"id\":1,\"time\":\"2027-02-30T20:00:00\",\"title\":\"\",\"text\":\"\"}]}",
         "reminders[0].time"},
        {"{\"reminders\":[{\"id\":1,\"time\":\"2027-01-16T20:00:00\",\"title\":3,\"text\":\"\"}]}",
         "reminders[0].title"},
        {"[1]", "no \"reminders\" list"},
    };
    for (const auto& [bytes, why] : cases) {
        // Clears the previous case's file, without which the null case would not find the plan
        // missing.
        fs::remove_all(dir / "notifications");
        if (bytes) {
            fs::create_directories(dir / "notifications");
            std::ofstream(NotificationPlanPath(dir)) << bytes;
        }
        try {
            ReadNotificationPlan(dir);
            // Reached only if the reading did not throw. An exception of another type is not
            // caught below and fails the test as well.
            ADD_FAILURE() << "read: " << (bytes ? bytes : "(missing)");
        } catch (const GeneralError& error) {
            EXPECT_NE(std::string(error.what()).find(why), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("plan.json"), std::string::npos) << error.what();
        }
    }
}

TEST(NotificationPlanFile, ClicksAreTakenOnce) {
    const fs::path dir = testing::TestScratch("notification_plan_file_test");
    fs::remove_all(dir / "notifications");
    // Unlike a missing plan, a missing clicks file is normal and simply means that there were no
    // clicks.
    EXPECT_TRUE(TakeNotificationClicks(dir).empty());
    ASSERT_TRUE(AppendNotificationClick(dir, 1203));
    ASSERT_TRUE(AppendNotificationClick(dir, 101));
    // The temporary stream is closed at the end of the statement, so the lines are in the file
    // before it is read. Neither is a valid id; both are skipped without losing the two clicks
    // before them, which keep their order.
    std::ofstream(NotificationClicksPath(dir), std::ios::app) << "garbage\n-4\n";
    EXPECT_EQ(TakeNotificationClicks(dir), (std::vector<int>{1203, 101}));
    EXPECT_TRUE(TakeNotificationClicks(dir).empty());
}

}  // namespace
}  // namespace vora
