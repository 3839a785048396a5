// The reminders through the game's own composition on a pinned clock: a start hands the whole plan
// to the recording driver at once (one replacement: three reminders, message × 100 + day, English
// titles, the hour window), losing the focus changes nothing, regaining it rebuilds the plan from the
// new time, and a click is logged as "Push_Notification". On a private session bus with
// python3-dbusmock's notification daemon the desktop driver shows a due reminder (the game's Notify
// call) and reports its click and one saved before the start; `vora notifications` lists the plan it kept and
// `vora notify` shows one of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/game_boot.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/local_clock.hpp"
#include "engine/platform/notification_driver.hpp"
#include "engine/platform/notification_plan_file.hpp"
#include "services/local_notifications/local_notification_data.hpp"
#include "support/game_run.hpp"
#include "support/private_bus.hpp"
#include "support/run_process.hpp"
#include "support/spin_steps.hpp"

namespace vora {
namespace {

namespace fs = std::filesystem;

/// 15 January 2027, 14:40 local time.
const int64_t kPinnedNow = ParseLocalDateTimeText("2027-01-15T14:40:00").value();

/// The English titles and texts of the shipped messages.
const std::map<std::string, std::string> kMessages = {
    {"Your next level is waiting", "Come back and light it up!"},
    {"Puzzle of the day", "A new puzzle is ready today. Can you solve it?"},
    {"Free coins are ready", "Your free gift is waiting in the shop."},
};

struct NotificationRun {
    int exit = -1;
    std::string log;
    std::string events;
    fs::path data;
};

/// Plays `script` on a fresh data folder with the reminders' driver `driver`; `steps` adds the
/// test's own script steps.
NotificationRun Play(const fs::path& dir, const std::string& script, const std::string& driver,
                     const std::function<void(Application&, GamePlatform&, ManualLocalClock&)>& steps,
                     bool minutes = false, const std::vector<int>& savedClicks = {}) {
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    for (const int id : savedClicks) AppendNotificationClick(dir / "data", id);
    std::ofstream(dir / "run.script") << script;
    NotificationRun run;
    run.data = dir / "data";
    ScopedLogCapture log;
    ManualLocalClock clock(kPinnedNow);
    Application app(testing::HeadlessGameOptions(dir / "data", dir / "run.script"));
    GamePlatform platform;
    platform.localClock = &clock;
    platform.options.language = "en";
    platform.options.notificationDriver = driver;
    platform.options.remindersInMinutes = minutes;
    InstallGame(app, platform);
    testing::RegisterStep(app, "focus-lost", [&app] { app.Loop().SetFocus(false); });
    testing::RegisterStep(app, "focus-gained", [&app] { app.Loop().SetFocus(true); });
    testing::RegisterStep(app, "next-day", [&clock] { clock.AdvanceSeconds(86'400 + 3'600); });
    steps(app, platform, clock);
    run.exit = app.Run();
    for (const LogEntry& entry : log.Entries()) run.log += entry.message + "\n";
    if (fs::exists(run.data / "analytics" / "events.jsonl"))
        run.events = testing::Slurp(run.data / "analytics" / "events.jsonl");
    return run;
}

std::vector<std::string> Times(const std::vector<PlannedNotification>& plan) {
    std::vector<std::string> times;
    for (const PlannedNotification& n : plan) times.push_back(FormatLocalDateTime(n.localTime));
    return times;
}

TEST(NotificationsPlay, AStartSchedulesThePlanAndAFocusRegainRebuildsIt) {
    std::vector<std::vector<PlannedNotification>> atStart, afterLoss, afterRegain;
    const auto recorded = [](GamePlatform& platform) {
        return dynamic_cast<RecordingNotificationDriver*>(platform.notifications.get());
    };
    const NotificationRun run = Play(
        testing::TestScratch("notifications_play_test"),
        "wait 10\nkeep-start\nfocus-lost\nwait 10\nkeep-loss\nnext-day\nfocus-gained\nwait 10\nkeep-regain\n"
        "click 203\nwait 2\nquit\n",
        "recording", [&](Application& app, GamePlatform& platform, ManualLocalClock&) {
            testing::RegisterStep(app, "keep-start", [&] { atStart = recorded(platform)->Plans(); });
            testing::RegisterStep(app, "keep-loss", [&] { afterLoss = recorded(platform)->Plans(); });
            testing::RegisterStep(app, "keep-regain", [&] { afterRegain = recorded(platform)->Plans(); });
            app.ScriptCommands().Register("click", [&platform, recorded](const ScriptLine& line) {
                line.ExpectArgs(1);
                const int id = std::stoi(line.args[0]);
                return ScriptStep([&platform, recorded, id](ScriptContext&) {
                    recorded(platform)->Click(id);
                    return StepResult::Done;
                });
            });
        });
    ASSERT_EQ(run.exit, 0) << run.log;
    // One replacement at start: the clear and the schedule of the same frame reach the driver as one.
    ASSERT_EQ(atStart.size(), 1u) << run.log;
    const std::vector<PlannedNotification>& plan = atStart[0];
    ASSERT_EQ(plan.size(), 3u);
    EXPECT_EQ(plan[0].id % 100, 1);
    EXPECT_EQ(plan[1].id % 100, 3);
    EXPECT_EQ(plan[2].id % 100, 7);
    // Three days, three messages: each message once, in the shuffled order.
    EXPECT_EQ((std::set<int>{plan[0].id / 100, plan[1].id / 100, plan[2].id / 100}),
              (std::set<int>{1, 2, 3}));
    for (const PlannedNotification& n : plan) {
        ASSERT_TRUE(kMessages.count(n.title)) << n.title;
        EXPECT_EQ(kMessages.at(n.title), n.text);
    }
    EXPECT_EQ(Times(plan), (std::vector<std::string>{"2027-01-16T14:40:00", "2027-01-18T14:40:00",
                                                     "2027-01-22T14:40:00"}));
    EXPECT_EQ(afterLoss.size(), 1u) << "losing the focus changes nothing";
    ASSERT_EQ(afterRegain.size(), 2u) << "regaining it rebuilds the plan";
    EXPECT_EQ(Times(afterRegain[1]), (std::vector<std::string>{"2027-01-17T15:40:00", "2027-01-19T15:40:00",
                                                               "2027-01-23T15:40:00"}));
    EXPECT_NE(run.events.find(R"("event":"Push_Notification")"), std::string::npos) << run.events;
    EXPECT_NE(run.events.find(R"("id":"2")"), std::string::npos) << run.events;
    EXPECT_NE(run.events.find(R"("time":"3")"), std::string::npos) << run.events;
}

TEST(NotificationsPlay, ADesktopReminderShowsOnTheBusAndItsClickIsReported) {
    VORA_ON_PRIVATE_BUS();
    testing::MockNotificationService mock;
    ASSERT_TRUE(mock.Ready()) << mock.error;
    bool heard = false;
    Connection listening;
    const fs::path dir = testing::TestScratch("notifications_play_test");
    // Days as minutes: the one-day reminder is due a minute after the start.
    const NotificationRun run =
        Play(dir, "wait 10\nlater\nwait 2\nclick-shown\nwait-click\nquit\n", "desktop",
             [&](Application& app, GamePlatform&, ManualLocalClock& clock) {
                 testing::RegisterStep(app, "later", [&clock] { clock.AdvanceSeconds(61); });
                 testing::RegisterStep(app, "click-shown", [&app, &mock, &heard, &listening] {
                     if (Injector* injector = testing::GameInjector(app))
                         listening = injector->Get<NotificationClickedSignal>().AddListener(
                             [&heard](NotificationClickedData) { heard = true; });
                     mock.EmitActionInvoked(1, "default");
                 });
                 app.ScriptCommands().Register("wait-click", [&heard](const ScriptLine& line) {
                     line.ExpectArgs(0);
                     return ScriptStep([&heard, frames = 0](ScriptContext&) mutable {
                         // The bus answers in real time; a few seconds of frames at most.
                         if (!heard && ++frames < 600) {
                             std::this_thread::sleep_for(std::chrono::milliseconds(5));
                             return StepResult::Running;
                         }
                         return StepResult::Done;
                     });
                 });
             },
             true, {1203});
    listening.Disconnect();
    ASSERT_EQ(run.exit, 0) << run.log;
    const auto calls = mock.NotifyCalls();
    ASSERT_EQ(calls.size(), 1u) << "only the reminder due a minute later shows\n" << run.log;
    EXPECT_EQ(calls[0].appName, "Vora");
    ASSERT_TRUE(kMessages.count(calls[0].summary)) << calls[0].summary;
    EXPECT_EQ(calls[0].body, kMessages.at(calls[0].summary));
    EXPECT_TRUE(heard) << run.log;
    EXPECT_NE(run.events.find(R"("event":"Push_Notification")"), std::string::npos) << run.events;
    EXPECT_NE(run.events.find(R"("time":"1")"), std::string::npos) << run.events;
    // The click `vora notify` saved before this start is reported too.
    EXPECT_NE(run.events.find(R"("id":"12","time":"3")"), std::string::npos) << run.events;

    // The plan the game kept, read by another process.
    const std::vector<PlannedNotification> plan = ReadNotificationPlan(run.data);
    ASSERT_EQ(plan.size(), 3u);
    const testing::ProcessResult listed = testing::RunProcess(
        std::string(VORA_GAME_BINARY) + " notifications --data-dir '" + run.data.string() + "'", dir);
    ASSERT_EQ(listed.exit, 0) << listed.err;
    EXPECT_NE(listed.out.find(std::to_string(plan[0].id) + "  2027-01-15 14:41  " + plan[0].title),
              std::string::npos)
        << listed.out;
    EXPECT_NE(listed.out.find(std::to_string(plan[2].id) + "  2027-01-15 14:47  " + plan[2].title),
              std::string::npos)
        << listed.out;

    // `vora notify` shows a planned reminder (what a timer runs), and refuses one the plan lacks.
    const testing::ProcessResult shown =
        testing::RunProcess(std::string(VORA_GAME_BINARY) + " notify " + std::to_string(plan[1].id) +
                                " --wait-seconds 0 "
                                "--no-open --data-dir '" +
                                run.data.string() + "'",
                            dir);
    EXPECT_EQ(shown.exit, 0) << shown.err;
    const auto after = mock.NotifyCalls();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[1].summary, plan[1].title);
    const testing::ProcessResult stale = testing::RunProcess(
        std::string(VORA_GAME_BINARY) + " notify 9999 --no-open --data-dir '" + run.data.string() + "'", dir);
    EXPECT_EQ(stale.exit, 1);
    EXPECT_NE(stale.err.find("the reminder 9999 is not planned"), std::string::npos) << stale.err;
}

TEST(NotificationsPlay, VoraNotificationsRefusesAMissingOrBrokenPlan) {
    const fs::path dir = testing::TestScratch("notifications_play_test");
    fs::remove_all(dir / "data");
    const std::string tool =
        std::string(VORA_GAME_BINARY) + " notifications --data-dir '" + (dir / "data").string() + "'";
    const testing::ProcessResult noFolder = testing::RunProcess(tool, dir);
    EXPECT_EQ(noFolder.exit, 1);
    EXPECT_NE(noFolder.err.find("no data folder"), std::string::npos) << noFolder.err;
    fs::create_directories(dir / "data");
    const testing::ProcessResult noPlan = testing::RunProcess(tool, dir);
    EXPECT_EQ(noPlan.exit, 1);
    EXPECT_NE(noPlan.err.find("no reminders were planned here"), std::string::npos) << noPlan.err;
    fs::create_directories(dir / "data" / "notifications");
    std::ofstream(dir / "data" / "notifications" / "plan.json") << "{\"reminders\":[{\"id\":\"x\"}]}";
    const testing::ProcessResult broken = testing::RunProcess(tool, dir);
    EXPECT_EQ(broken.exit, 1);
    EXPECT_NE(broken.err.find("plan.json: reminders[0].id"), std::string::npos) << broken.err;
    const testing::ProcessResult badId =
        testing::RunProcess(std::string(VORA_GAME_BINARY) + " notify -3 --no-open", dir);
    EXPECT_EQ(badId.exit, 2) << badId.err;
}

}  // namespace
}  // namespace vora
