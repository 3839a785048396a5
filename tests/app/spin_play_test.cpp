// The prize wheel played through the game: the spin window opened from the result window's level spin
// and by name, the wheel stopping on its prize, the prize under the needle paid when it stops (twice
// with the double, pressed before or after the stop), a window hidden mid-turn paying its prize all the
// same, and the daily spin paid once a day, over a relaunch too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/game_boot.hpp"
#include "app/wiring_tool.hpp"
#include "economy/currency/economy_model.hpp"
#include "economy/spin/local_date.hpp"
#include "economy/spin/spin_model.hpp"
#include "economy/spin/spin_window.hpp"
#include "engine/core/log.hpp"
#include "engine/di/context.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/platform/system_local_clock.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "support/game_run.hpp"
#include "support/packs_save.hpp"
#include "support/spin_steps.hpp"
#include "ui/windows/window_model.hpp"

namespace vora {
namespace {

namespace fs = std::filesystem;

struct SpinRun {
    int exit = -1;
    std::string log;
    std::map<std::string, Json> dumps;
    std::map<std::string, std::string> answers;
};

/// Plays `script` on the data folder `name` (made past the opening tutorials on the first run) with
/// the steps "wait-stopped" (until a spin window's wheel has stopped) and "probe coins".
SpinRun Play(const std::string& name, const std::string& script, bool fresh = true) {
    const fs::path dir = testing::TestScratch("spin_play_test") / name;
    if (fresh) {
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
        PreferencesStore store(dir / "data" / kPreferencesFileName);
        store.SetString("LevelPacks.Save", testing::SaveWithLevelsDone(8));
        // Not the install's first run: the daily spin is offered at once.
        store.SetInt(SpinModel::kIsNewKey, 0);
    }
    const testing::DumpingScript dumping = testing::WithDumps(script, dir);
    std::ofstream(dir / "run.script") << dumping.text;
    SpinRun run;
    ScopedLogCapture log;
    Application app(testing::HeadlessGameOptions(dir / "data", dir / "run.script"));
    GamePlatform platform;
    InstallGame(app, platform);
    testing::RegisterSpinSteps(app);
    const std::map<std::string, testing::GameProbe> probes = {
        {"coins",
         [](Application& a, GamePlatform&) {
             Injector* injector = testing::GameInjector(a);
             return injector ? std::to_string(injector->Get<EconomyModel>().CurrencyAmount()) : std::string();
         }},
        {"prize", [](Application& a, GamePlatform&) {
             Injector* injector = testing::GameInjector(a);
             return injector ? std::to_string(injector->Get<SpinModel>().LastPrize()) : std::string();
         }}};
    testing::RegisterProbes(app, platform, probes, run.answers);
    run.exit = app.Run();
    for (const LogEntry& entry : log.Entries()) run.log += entry.message + "\n";
    run.dumps = testing::ReadDumps(dumping, dir);
    return run;
}

/// The prize label the needle points at: the one standing highest on the wheel.
std::string PrizeUnderTheNeedle(const Json& dump) {
    std::string text;
    float top = 1e9f;
    for (const Json& o : dump["objects"]) {
        const std::string path = o["path"];
        if (path.find("SpinWindow/Wheel/Prizes/Prize") == std::string::npos) continue;
        const float centre = o["rect"]["y"].get<float>() + o["rect"]["height"].get<float>() / 2;
        if (centre < top) {
            top = centre;
            text = o.value("text", "");
        }
    }
    return text;
}

int Coins(const SpinRun& run, const std::string& probe) {
    return run.answers.count(probe) ? std::stoi(run.answers.at(probe)) : -1;
}

TEST(SpinPlay, TheStopPaysThePrizeUnderTheNeedleTwiceWithTheDouble) {
    enum class Double { None, BeforeTheStop, AfterTheStop };
    struct Case {
        const char* name;
        const char* open;  // script lines that open the window
        Double press;
    };
    const std::vector<Case> cases = {
        {"level_spin_double_before_the_stop",
         "level-spin-chance 1\nsolve-level\nwait-idle\ntap-object ResultWindow/Spin\n",
         Double::BeforeTheStop},
        {"double_after_the_stop", "open-window spin level\n", Double::AfterTheStop},
        {"no_double", "open-window spin level\n", Double::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string script = "wait-idle\n";
        script += c.open;
        // The coins before the wheel turns (the level's reward is stored as its window shows).
        script += "wait-seconds 1\nprobe coins\n";
        if (c.press == Double::BeforeTheStop) script += "tap-object SpinWindow/Double\n";
        script += "wait-stopped\ndump stop\n";
        if (c.press == Double::AfterTheStop) script += "wait-seconds 0.2\ntap-object SpinWindow/Double\n";
        script += "wait-idle\n";
        if (c.press == Double::None) script += "tap-object SpinWindow/Continue\nwait-idle\n";
        script += "dump after\nquit\n";
        const SpinRun run = Play(c.name, script);
        ASSERT_EQ(run.exit, 0) << run.log;
        ASSERT_TRUE(run.dumps.count("stop") && run.dumps.count("after")) << run.log;
        const Json& stop = run.dumps.at("stop");
        ASSERT_TRUE(testing::dump::Seen(stop, "SpinWindow/Wheel"));
        const std::string shown = PrizeUnderTheNeedle(stop);
        ASSERT_FALSE(shown.empty());
        const int prize = std::stoi(shown);
        // The coins the store holds after the run: the prize shown, twice with the double.
        PreferencesStore store(testing::TestScratch("spin_play_test") / c.name / "data" /
                               kPreferencesFileName);
        const int coinsBefore = Coins(run, "coins");
        ASSERT_GE(coinsBefore, 0);
        const bool doubled = c.press != Double::None;
        EXPECT_EQ(store.GetInt(EconomyModel::kCurrencyKey, 0) - coinsBefore, doubled ? 2 * prize : prize)
            << "prize shown " << prize << "\n"
            << run.log;
        EXPECT_EQ(store.GetInt(SpinModel::kNumLevelSpinsKey, 0), 1);
        EXPECT_EQ(store.GetInt(SpinModel::kPrizesCollectedKey, 0), 1);
        EXPECT_EQ(run.log.find("Fake ad shown. Placement: DoubleSpin.") != std::string::npos, doubled);
        // The window is gone: after the double by itself, otherwise through its continue button.
        EXPECT_FALSE(testing::dump::Seen(run.dumps.at("after"), "SpinWindow/Wheel"));
    }
}

TEST(SpinPlay, AWindowHiddenBeforeItsWheelStopsStillPaysItsPrize) {
    const SpinRun run =
        Play("hidden",
             "wait-idle\nopen-window spin level\nwait-seconds 2.5\nprobe coins\nprobe prize\nhide-spin\n"
             "wait-idle\ndump after\nquit\n");
    ASSERT_EQ(run.exit, 0) << run.log;
    ASSERT_TRUE(run.dumps.count("after"));
    EXPECT_FALSE(testing::dump::Seen(run.dumps.at("after"), "SpinWindow/Wheel"));
    const int prize = Coins(run, "prize");
    ASSERT_GT(prize, 0);
    PreferencesStore store(testing::TestScratch("spin_play_test") / "hidden" / "data" / kPreferencesFileName);
    EXPECT_EQ(store.GetInt(EconomyModel::kCurrencyKey, 0) - Coins(run, "coins"), prize);
    EXPECT_EQ(store.GetInt(SpinModel::kPrizesCollectedKey, 0), 1);
}

TEST(SpinPlay, TheDailySpinPaysOnceADayOverARelaunchToo) {
    const std::string spinTwice =
        "wait-idle\nopen-window spin daily\nwait-stopped\ndump stop\nwait-idle\ntap-object "
        "SpinWindow/Continue\n"
        "wait-idle\nopen-window spin daily\nwait-idle\ndump second\nquit\n";
    const SpinRun first = Play("daily", spinTwice);
    ASSERT_EQ(first.exit, 0) << first.log;
    ASSERT_TRUE(first.dumps.count("stop") && first.dumps.count("second")) << first.log;
    const int prize = std::stoi(PrizeUnderTheNeedle(first.dumps.at("stop")));
    EXPECT_FALSE(testing::dump::Seen(first.dumps.at("second"), "SpinWindow/Wheel"));
    EXPECT_NE(first.log.find("[Spin] The daily spin is not offered now"), std::string::npos) << first.log;

    const SpinRun relaunch =
        Play("daily", "wait-idle\nopen-window spin daily\nwait-idle\ndump again\nquit\n", false);
    ASSERT_EQ(relaunch.exit, 0) << relaunch.log;
    ASSERT_TRUE(relaunch.dumps.count("again"));
    EXPECT_FALSE(testing::dump::Seen(relaunch.dumps.at("again"), "SpinWindow/Wheel"));

    PreferencesStore store(testing::TestScratch("spin_play_test") / "daily" / "data" / kPreferencesFileName);
    EXPECT_EQ(store.GetInt(EconomyModel::kCurrencyKey, 0), prize);
    EXPECT_EQ(store.GetInt(SpinModel::kPrizesCollectedKey, 0), 1);
    const LocalDate today = LocalDateOf(SystemLocalClock().NowFileTime());
    EXPECT_EQ(store.GetInt(SpinModel::kDailySpinClaimDayKey, -1), today.dayOfYear);
    EXPECT_EQ(store.GetInt(SpinModel::kDailySpinClaimYearKey, -1), today.year);
}

}  // namespace
}  // namespace vora
