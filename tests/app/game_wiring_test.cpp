// The game's own composition, run in this process from a script: what the player does reaches the
// features through the senders the game has, not through signals a test dispatches by hand. A
// "probe NAME" script line records what the test wants to know at that moment.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "app/game_boot.hpp"
#include "economy/currency/economy_model.hpp"
#include "economy/currency/show_no_currency_window_signal.hpp"
#include "engine/audio/null_audio_driver.hpp"
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/ui_dump.hpp"
#include "gameplay/flow/gameplay_camera.hpp"
#include "support/run_process.hpp"

namespace vora {
namespace {

using Probe = std::function<std::string(Application&, GamePlatform&)>;

struct GameRun {
    int exit = -1;
    std::map<std::string, std::string> probes;
    std::string log;
};

// Plays `script` in the game, headless at 540x960 on a fresh save (or on `save` as the packs' record); "probe
// NAME" lines call probes[NAME] and keep its answer.
GameRun PlayGame(const std::string& name, const std::string& script,
                 const std::map<std::string, Probe>& probes, const std::string& save = "") {
    const auto dir = testing::TestScratch("game_wiring_test");
    std::filesystem::remove_all(dir / "data");
    if (!save.empty()) {
        std::filesystem::create_directories(dir / "data");
        PreferencesStore(dir / "data" / kPreferencesFileName).SetString("LevelPacks.Save", save);
    }
    const auto file = dir / (name + ".script");
    std::ofstream(file) << script;
    GameRun run;
    ScopedLogCapture log;
    ApplicationOptions options;
    options.headless = true;
    options.dataDir = (dir / "data").string();
    options.script = file.string();
    options.webDriver = "null";
    options.audioDriver = "null";
    Application app(options);
    GamePlatform platform;
    InstallGame(app, platform);
    app.ScriptCommands().Register("probe", [&probes, &run, &app, &platform](const ScriptLine& line) {
        line.ExpectArgs(1);
        const std::string what = line.args[0];
        const auto found = probes.find(what);
        if (found == probes.end()) throw ScriptError("no probe '" + what + "'");
        const Probe probe = found->second;
        return ScriptStep([probe, what, &run, &app, &platform](ScriptContext&) {
            run.probes[what] = probe(app, platform);
            return StepResult::Done;
        });
    });
    run.exit = app.Run();
    for (const LogEntry& entry : log.Entries()) run.log += entry.message + "\n";
    return run;
}

std::string GameplayCameraState(Application& app, GamePlatform&) {
    for (GameplayCamera* camera : app.GetEngine().Scenes().FindObjectsOfType<GameplayCamera>(true)) {
        if (camera->Object().IsDestroyed()) continue;
        Camera* drawn = camera->Object().GetComponent<Camera>();
        return drawn && drawn->Enabled() ? "drawing" : "off";
    }
    return "none";
}

// The gameplay scene's camera draws into the tab's picture only while the gameplay tab is shown.
TEST(GameWiring, TheGameplayCameraDrawsOnlyOnTheGameplayTab) {
    const GameRun run = PlayGame("camera",
                                 "wait-idle\nprobe camera-gameplay\n"
                                 "tap-object Toggle.LevelPacks\nwait-idle\nprobe camera-packs\n"
                                 "tap-object Toggle.Gameplay\nwait-idle\nprobe camera-back\nquit\n",
                                 {{"camera-gameplay", GameplayCameraState},
                                  {"camera-packs", GameplayCameraState},
                                  {"camera-back", GameplayCameraState}});
    ASSERT_EQ(run.exit, 0) << run.log;
    EXPECT_EQ(run.probes.at("camera-gameplay"), "drawing");
    EXPECT_EQ(run.probes.at("camera-packs"), "off");
    EXPECT_EQ(run.probes.at("camera-back"), "drawing");
}

// A save with the first `done` levels of pack 1 won without stars.
std::string SaveWithLevelsDone(int done) {
    Json levels = Json::array();
    for (int i = 0; i < done; ++i) levels.push_back({{"stars", 0}, {"rewardStarsClaimed", 0}});
    return Json{
        {"packs", Json::array({{{"levels", levels}, {"isUnlocked", true}, {"rewardClaimed", false}}})}}
        .dump();
}

std::string ConflictExplanation(Application& app, GamePlatform&) {
    for (const UiDumpEntry& e : DumpUi(app.GetEngine().Scenes()))
        if (e.path.ends_with("ConflictText") || e.path.find("ConflictText/") != std::string::npos)
            if (!e.text.empty() && e.alpha > 0.01f) return e.text;
    return "";
}

std::string ConflictSounds(Application& app, GamePlatform&) {
    auto* driver = dynamic_cast<NullAudioDriver*>(&app.Audio().Driver());
    if (!driver) return "no recording driver";
    int count = 0;
    for (const std::string& clip : driver->Started()) count += clip == "Conflict";
    return std::to_string(count);
}

// The conflict tutorial (1-4) opens with two colours meeting: the player hears the warning and reads
// the explanation above the board; turning the tile that joins them ends the conflict, and the
// explanation goes with it.
TEST(GameWiring, AConflictSoundsAndIsExplained) {
    const GameRun run = PlayGame(
        "conflict", "wait-idle\nprobe text\nprobe sound\ntap-tile 3\nwait-idle\nprobe text-after\nquit\n",
        {{"text", ConflictExplanation}, {"sound", ConflictSounds}, {"text-after", ConflictExplanation}},
        SaveWithLevelsDone(3));
    ASSERT_EQ(run.exit, 0) << run.log;
    ASSERT_NE(run.log.find("Loading level 1-4"), std::string::npos) << run.log;
    EXPECT_NE(run.probes.at("text"), "");
    EXPECT_EQ(run.probes.at("text").find("gameplay."), std::string::npos) << "a key, not a text";
    EXPECT_EQ(run.probes.at("sound"), "1");
    EXPECT_EQ(run.probes.at("text-after"), "");
}

std::string Drawn(Application& app, const std::string& name) {
    for (const UiDumpEntry& e : DumpUi(app.GetEngine().Scenes()))
        if (e.path.ends_with("/" + name) && e.alpha > 0.01f) return "shown";
    return "hidden";
}

// A failed spend opens the not-enough-currency window over the game; coins coming in close it.
TEST(GameWiring, TheNoCurrencyWindowOpensOnAFailedSpendAndClosesOnAGain) {
    auto spend = [](Application&, GamePlatform& platform) {
        Injector& injector = *platform.navigation.injector();
        const bool paid = injector.Get<EconomyModel>().TryUseCurrency(1'000'000);
        if (!paid) injector.Get<ShowNoCurrencyWindowSignal>().Dispatch();
        return paid ? "paid" : "refused";
    };
    auto gain = [](Application&, GamePlatform& platform) {
        platform.navigation.injector()->Get<EconomyModel>().AddCurrency(50);
        return "";
    };
    auto window = [](Application& app, GamePlatform&) { return Drawn(app, "NoCurrencyWindow"); };
    const GameRun run =
        PlayGame("no_currency",
                 "wait-idle\nprobe spend\nwait-idle\nprobe open\n"
                 "probe gain\nwait-idle\nprobe after-gain\nquit\n",
                 {{"spend", spend}, {"open", window}, {"gain", gain}, {"after-gain", window}});
    ASSERT_EQ(run.exit, 0) << run.log;
    EXPECT_EQ(run.probes.at("spend"), "refused");
    EXPECT_EQ(run.probes.at("open"), "shown");
    EXPECT_EQ(run.probes.at("after-gain"), "hidden");
    EXPECT_EQ(run.log.find("no window is bound"), std::string::npos) << run.log;
}

}  // namespace
}  // namespace vora
