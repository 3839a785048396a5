// The desktop driver's own part, without a bus: the plan kept in the data folder at every
// replacement, the timers when a user systemd answers (a fake systemctl), the reminders kept and
// shown while the game runs when there is none or the timers fail, and the clicks `notify` saved
// reported at the first poll.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/platform/desktop_notification_driver.hpp"
#include "engine/platform/notification_plan_file.hpp"
#include "support/run_process.hpp"

namespace vora {
namespace {

namespace fs = std::filesystem;

// Parses a local time written as text. Called for `kPlan` too, so it also runs during static
// initialisation, before the first test.
int64_t At(const char* text) {
    return ParseLocalDateTimeText(text).value();
}

// Every test here uses the same scratch name, so the folder is emptied first or an earlier plan or
// click would leak in. The data folder is only named, not created: whatever writes there first has
// to make it.
NotificationSetup FreshSetup(const fs::path& dir) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    return {"Vora", "vora", dir / "data", "/opt/vora/bin/vora"};
}

// The reminders are almost two days apart, so a poll can reach the first and leave the second
// waiting.
const std::vector<PlannedNotification> kPlan = {{101, At("2027-01-16T20:00:00"), "One", "1"},
                                                {203, At("2027-01-18T14:40:00"), "Two", "2"}};

TEST(DesktopNotificationDriver, WithoutTimersThePlanShowsWhileTheGameRunsAndIsKept) {
    const NotificationSetup setup = FreshSetup(testing::TestScratch("desktop_notification_driver_test"));
    // Without a scheduler the driver must keep the reminders itself.
    DesktopNotificationDriver driver(setup, nullptr, nullptr);
    EXPECT_FALSE(driver.UsesTimers());
    driver.Poll(At("2027-01-15T14:40:00"));
    driver.ReplacePlan(kPlan);
    EXPECT_EQ(ReadNotificationPlan(setup.dataDir), kPlan);
    EXPECT_EQ(driver.Pending().size(), 2u);
    // One second early nothing is due; at exactly 20:00:00 reminder 101 leaves the pending list,
    // so the due time itself counts.
    driver.Poll(At("2027-01-16T19:59:59"));
    EXPECT_EQ(driver.Pending().size(), 2u);
    driver.Poll(At("2027-01-16T20:00:00"));
    ASSERT_EQ(driver.Pending().size(), 1u);
    EXPECT_EQ(driver.Pending()[0].id, 203);
    // A new plan replaces what was left; one already past is never shown.
    driver.ReplacePlan(
        {{302, At("2027-01-16T10:00:00"), "Past", ""}, {303, At("2027-01-20T10:00:00"), "", ""}});
    // The last poll was at 20:00 on the 16th: 302, due at 10:00 that day, is dropped, and 303 on
    // the 20th stays.
    ASSERT_EQ(driver.Pending().size(), 1u);
    EXPECT_EQ(driver.Pending()[0].id, 303);
    driver.ReplacePlan({});
    EXPECT_TRUE(driver.Pending().empty());
    // An empty plan is still a written plan, because reading a missing file throws instead of
    // returning an empty list.
    EXPECT_TRUE(ReadNotificationPlan(setup.dataDir).empty());
}

TEST(DesktopNotificationDriver, WithTimersThePlanGoesToSystemdAndFallsBackWhenItFails) {
    const fs::path dir = testing::TestScratch("desktop_notification_driver_test");
    const NotificationSetup setup = FreshSetup(dir);
    // The runner captures `answer` and `calls` by reference, so both are declared before the
    // driver that ends up owning it.
    int answer = 0;
    std::vector<std::vector<std::string>> calls;
    auto scheduler = std::make_unique<SystemdTimerScheduler>(SystemdTimerScheduler::Options{
        dir / "units", "vora", setup.executable, setup.dataDir, [&](const std::vector<std::string>& argv) {
            calls.push_back(argv);
            return answer;
        }});
    DesktopNotificationDriver driver(setup, nullptr, std::move(scheduler));
    ASSERT_TRUE(driver.UsesTimers());
    driver.ReplacePlan(kPlan);
    // Reminders handed to systemd must not stay pending as well, or each would be shown twice.
    EXPECT_TRUE(driver.Pending().empty());
    EXPECT_TRUE(fs::exists(dir / "units" / "vora-reminder-203.timer"));
    EXPECT_FALSE(calls.empty());
    // From here on each command reports failure, and the same plan must come back to the driver.
    answer = 1;
    driver.ReplacePlan(kPlan);
    EXPECT_EQ(driver.Pending().size(), 2u) << "shown while the game runs when the timers fail";
}

TEST(DesktopNotificationDriver, ClicksSavedBeforeTheStartAreReportedAtTheFirstPoll) {
    const NotificationSetup setup = FreshSetup(testing::TestScratch("desktop_notification_driver_test"));
    ASSERT_TRUE(AppendNotificationClick(setup.dataDir, 1203));
    DesktopNotificationDriver driver(setup, nullptr, nullptr);
    std::vector<int> clicked;
    const Connection listening = driver.Clicked.AddListener([&clicked](int id) { clicked.push_back(id); });
    driver.Poll(At("2027-01-15T14:40:00"));
    // The second poll shows that a saved click is reported once; its file is gone afterwards.
    driver.Poll(At("2027-01-15T14:40:01"));
    EXPECT_EQ(clicked, (std::vector<int>{1203}));
    EXPECT_FALSE(fs::exists(NotificationClicksPath(setup.dataDir)));
}

TEST(NotificationDrivers, TheRegistryNamesItsDrivers) {
    // The comparison is exact, so adding or reordering a driver in the registry means changing
    // this list.
    EXPECT_EQ(NotificationDrivers().Names(), (std::vector<std::string>{"desktop", "recording", "null"}));
    EXPECT_EQ(NotificationDrivers().Create("recording", {})->Name(), "recording");
    EXPECT_THROW(NotificationDrivers().Create("pigeon", {}), ArgumentError);
}

}  // namespace
}  // namespace vora
