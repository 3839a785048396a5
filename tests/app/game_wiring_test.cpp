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
#include "engine/core/log.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "engine/scene/camera.hpp"
#include "gameplay/flow/gameplay_camera.hpp"
#include "support/run_process.hpp"

namespace vora {
namespace {

using Probe = std::function<std::string(Engine&)>;

struct GameRun {
    int exit = -1;
    std::map<std::string, std::string> probes;
    std::string log;
};

// Plays `script` in the game, headless at 540x960 on a fresh save; "probe NAME" lines call
// probes[NAME] and keep its answer.
GameRun PlayGame(const std::string& name, const std::string& script,
                 const std::map<std::string, Probe>& probes) {
    const auto dir = testing::TestScratch("game_wiring_test");
    std::filesystem::remove_all(dir / "data");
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
    app.ScriptCommands().Register("probe", [&probes, &run](const ScriptLine& line) {
        line.ExpectArgs(1);
        const std::string what = line.args[0];
        const auto found = probes.find(what);
        if (found == probes.end()) throw ScriptError("no probe '" + what + "'");
        const Probe probe = found->second;
        return ScriptStep([probe, what, &run](ScriptContext& context) {
            run.probes[what] = probe(context.GetEngine());
            return StepResult::Done;
        });
    });
    run.exit = app.Run();
    for (const LogEntry& entry : log.Entries()) run.log += entry.message + "\n";
    return run;
}

std::string GameplayCameraState(Engine& engine) {
    for (GameplayCamera* camera : engine.Scenes().FindObjectsOfType<GameplayCamera>(true)) {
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

}  // namespace
}  // namespace vora
