// The player's tools played through the game's own composition in this process: a right click and
// Shift+Space turn a tile back, a middle click locks it against taps, Ctrl+Z and Ctrl+Shift+Z (and the
// undo button) walk the history, the counter beside the level's name follows the lit destinations,
// and a won level takes no undo.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/game_boot.hpp"
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/render/golden_image.hpp"
#include "engine/render/image.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "engine/scene/camera.hpp"
#include "gameplay/controller/gameplay_controller.hpp"
#include "gameplay/flow/gameplay_camera.hpp"
#include "gameplay/hud/gameplay_tools.hpp"
#include "gameplay/views/level_view.hpp"
#include "gameplay/views/tile_view.hpp"
#include "support/game_run.hpp"
#include "support/packs_save.hpp"
#include "support/run_process.hpp"

namespace vora {
namespace {

using Probe = testing::GameProbe;
using testing::dump::TextOf;

struct ToolsRun {
    int exit = -1;
    std::map<std::string, Json> dumps;
    std::map<std::string, std::string> probes;
    std::string log;
};

// Pack 1's levels 1-1 .. 1-20 won: the game opens on 1-21, an ordinary level.
constexpr int kLevelsDone = 20;

GameplayController* Controller(Application& app) {
    return app.GetEngine().Scenes().FindObjectOfType<GameplayController>();
}

/// Every tile's rotation in id order ("0123..."), and "L" after a tile locked.
std::string Board(Application& app, GamePlatform&) {
    GameplayController* controller = Controller(app);
    if (!controller || !controller->gameplayModel()) return "no level";
    std::map<int, std::string> byId;
    const GameplayModel& model = *controller->gameplayModel();
    controller->levelModel()->ForEachTile([&](const TileModel& tile) {
        byId[tile.id] = std::to_string(tile.rotation) + (model.IsLocked(tile.id) ? "L" : "");
    });
    std::string out;
    for (const auto& [id, tile] : byId) out += tile;
    return out;
}

/// The model's own count, as the counter should show it.
std::string Lit(Application& app, GamePlatform&) {
    GameplayController* controller = Controller(app);
    if (!controller || !controller->gameplayModel()) return "no level";
    const GameplayModel& model = *controller->gameplayModel();
    return std::to_string(model.LitDestinations()) + "/" + std::to_string(model.DestinationCount());
}

/// Whether tile 0 draws its lock mark.
std::string LockMark(Application& app, GamePlatform&) {
    auto* level = app.GetEngine().Scenes().FindObjectOfType<LevelView>();
    if (!level || !level->tiles.count(0)) return "no tile";
    const TileView& tile = *level->tiles.at(0);
    return tile.lockRenderer && tile.lockRenderer->Alpha() > 0.5f ? "shown" : "hidden";
}

/// Whether the undo and redo buttons take a press now.
std::string Buttons(Application& app, GamePlatform&) {
    auto* undo = app.GetEngine().Scenes().FindObjectOfType<UndoButton>();
    auto* redo = app.GetEngine().Scenes().FindObjectOfType<RedoButton>();
    if (!undo || !redo) return "no buttons";
    return std::string(undo->Interactable() ? "undo" : "-") + "/" + (redo->Interactable() ? "redo" : "-");
}

/// Where tile 0's centre is on the screen ("X Y", pixels), for `down` and `up` lines.
std::string TileZeroAt(Application& app, GamePlatform&) {
    auto* level = app.GetEngine().Scenes().FindObjectOfType<LevelView>();
    auto* gameplayCamera = app.GetEngine().Scenes().FindObjectOfType<GameplayCamera>();
    if (!level || !level->tiles.count(0) || !gameplayCamera) return "no tile";
    const TileView& tile = *level->tiles.at(0);
    const FPoint p = gameplayCamera->Object().GetComponent<Camera>()->WorldToScreenPoint(
        tile.Object().GetComponent<Transform>()->TransformPoint({0.5f, 0.5f}));
    return std::to_string(p.x) + " " + std::to_string(p.y);
}

/// Whether tile 0 draws the ring of a held press.
std::string PressRing(Application& app, GamePlatform&) {
    auto* level = app.GetEngine().Scenes().FindObjectOfType<LevelView>();
    if (!level || !level->tiles.count(0)) return "no tile";
    const TileView& tile = *level->tiles.at(0);
    return tile.pressRingRenderer && tile.pressRingRenderer->Alpha() > 0.1f ? "ring" : "none";
}

/// Plays `script` headless; `fresh` starts from a new save, otherwise the last run's data goes on
/// (a relaunch).
ToolsRun Play(const std::string& script, bool fresh = true, int levelsDone = kLevelsDone,
              const std::function<void(Application&)>& setUp = {}) {
    const auto dir = testing::TestScratch("tools_play_test");
    if (fresh) std::filesystem::remove_all(dir / "data");
    std::filesystem::create_directories(dir / "data");
    if (fresh) {
        PreferencesStore store(dir / "data" / kPreferencesFileName);
        store.SetString("LevelPacks.Save", testing::SaveWithLevelsDone(levelsDone));
    }
    const testing::DumpingScript dumping = testing::WithDumps(script, dir);
    std::ofstream(dir / "run.script") << dumping.text;

    ToolsRun run;
    ScopedLogCapture log;
    Application app(testing::HeadlessGameOptions(dir / "data", dir / "run.script"));
    GamePlatform platform;
    InstallGame(app, platform);
    std::map<std::string, Probe> probes;
    for (const char* name : {"start",
                             "back-forth",
                             "key-back-forth",
                             "three",
                             "undone",
                             "redone",
                             "button-undo",
                             "locked",
                             "tapped-locked",
                             "won",
                             "won-undo",
                             "relaunched",
                             "relaunched-tapped",
                             "restarted",
                             "pressed",
                             "released",
                             "holding",
                             "held",
                             "held-released",
                             "held-tapped",
                             "held-again"})
        probes[name] = Board;
    probes["where"] = TileZeroAt;
    for (const char* name : {"ring-tap", "ring-holding", "ring-held"}) probes[name] = PressRing;
    for (const char* name : {"lit-start", "lit-won"}) probes[name] = Lit;
    for (const char* name : {"mark-locked", "mark-unlocked", "mark-relaunched", "mark-restarted"})
        probes[name] = LockMark;
    for (const char* name : {"buttons-start", "buttons-three", "buttons-undone", "buttons-won"})
        probes[name] = Buttons;
    testing::RegisterProbes(app, platform, probes, run.probes);
    testing::RegisterWaitWon(app);
    if (setUp) setUp(app);
    run.exit = app.Run();
    for (const LogEntry& entry : log.Entries()) run.log += entry.message + "\n";
    run.dumps = testing::ReadDumps(dumping, dir);
    return run;
}

constexpr const char* kCounter = "GameplayUI/TopRow/LitCounter";

/// The picture of the board with tile 0 locked and the counter beside the level's name.
std::filesystem::path Shot() {
    return testing::TestScratch("tools_play_test") / "tools_locked_counter_en.png";
}

TEST(ToolsPlay, TurnBackLockUndoRedoAndTheCounterThroughTheGame) {
    const ToolsRun run = Play(
        "wait-idle\nwait-seconds 0.5\nprobe start\nprobe lit-start\nprobe buttons-start\ndump start\n"
        // A right click and a tap, then Shift+Space and Space on the focused tile: each pair is no change.
        "right-click-tile 0\nwait-idle\ntap-tile 0\nwait-idle\nprobe back-forth\n"
        "key shift+space\nwait-idle\nkey space\nwait-idle\nprobe key-back-forth\n"
        // Undo after three turns restores the scramble; redo replays them.
        "tap-tile 0\nwait-idle\ntap-tile 1\nwait-idle\nright-click-tile 0\nwait-idle\nprobe three\n"
        "probe buttons-three\n"
        "key ctrl+z\nwait-idle\nkey ctrl+z\nwait-idle\nkey ctrl+z\nwait-idle\nkey ctrl+z\nwait-idle\n"
        "key ctrl+z\nwait-idle\nkey ctrl+z\nwait-idle\nkey ctrl+z\nwait-idle\nprobe undone\nprobe "
        "buttons-undone\n"
        "key ctrl+shift+z\nwait-idle\nkey ctrl+shift+z\nwait-idle\nkey ctrl+shift+z\nwait-idle\n"
        "key ctrl+shift+z\nwait-idle\nkey ctrl+shift+z\nwait-idle\nkey ctrl+shift+z\nwait-idle\n"
        "key ctrl+shift+z\nwait-idle\nprobe redone\n"
        "tap-object UndoButton\nwait-idle\nprobe button-undo\n"
        // A locked tile takes no tap and shows its mark.
        "middle-click-tile 0\nwait-idle\nprobe locked\nprobe mark-locked\nwait-seconds 0.5\nscreenshot " +
        Shot().string() +
        "\ntap-tile 0\nwait-idle\n"
        "probe tapped-locked\nmiddle-click-tile 0\nwait-idle\nprobe mark-unlocked\n"
        // The win: the counter full, the buttons refuse, Ctrl+Z changes nothing.
        "solve-level\nwait-won\nprobe won\nprobe lit-won\nprobe buttons-won\ndump won\n"
        "key ctrl+z\nwait 3\nprobe won-undo\nquit\n");
    ASSERT_EQ(run.exit, 0) << run.log;
    const auto& p = run.probes;
    const std::string start = p.at("start");
    EXPECT_EQ(p.at("back-forth"), start);
    EXPECT_EQ(p.at("key-back-forth"), start);
    EXPECT_NE(p.at("three"), start);
    // The history holds seven steps (the two pairs and the three turns); all undone is the scramble.
    EXPECT_EQ(p.at("undone"), start);
    EXPECT_EQ(p.at("redone"), p.at("three"));
    EXPECT_NE(p.at("button-undo"), p.at("three"));
    EXPECT_EQ(p.at("buttons-start"), "-/-");
    EXPECT_EQ(p.at("buttons-three"), "undo/-");
    EXPECT_EQ(p.at("buttons-undone"), "-/redo");
    EXPECT_NE(p.at("locked").find('L'), std::string::npos);
    EXPECT_EQ(p.at("tapped-locked"), p.at("locked"));
    EXPECT_EQ(p.at("mark-locked"), "shown");
    EXPECT_EQ(p.at("mark-unlocked"), "hidden");
    EXPECT_EQ(TextOf(run.dumps.at("start"), kCounter), p.at("lit-start"));
    const std::string total = p.at("lit-won").substr(p.at("lit-won").find('/') + 1);
    EXPECT_EQ(p.at("lit-won"), total + "/" + total);
    EXPECT_EQ(TextOf(run.dumps.at("won"), kCounter), p.at("lit-won"));
    EXPECT_EQ(p.at("buttons-won"), "-/-");
    EXPECT_EQ(p.at("won-undo"), p.at("won"));

    // Text edges and the software rasteriser may differ by a shade on other machines.
    const GoldenResult picture =
        CompareWithGolden(Image::LoadPng(Shot()),
                          std::filesystem::path(VORA_SOURCE_DIR) / "tests/app/golden" / Shot().filename(),
                          GoldenTolerance{8, 0.002});
    EXPECT_TRUE(picture.passed) << picture.message;
}

// Tile 0 is the first in the board string, its lock the letter after its rotation. A lock belongs to
// the level in progress: a relaunch keeps it (the mark drawn, taps refused), a restart
// clears it.
TEST(ToolsPlay, ALockSurvivesARelaunchAndARestartClearsIt) {
    const ToolsRun first = Play("wait-idle\nmiddle-click-tile 0\nwait-idle\nprobe locked\nquit\n");
    ASSERT_EQ(first.exit, 0) << first.log;
    ASSERT_EQ(first.probes.at("locked").substr(1, 1), "L") << first.probes.at("locked");
    const ToolsRun again = Play(
        "wait-idle\nwait-seconds 0.5\nprobe relaunched\nprobe mark-relaunched\ntap-tile 0\nwait-idle\n"
        "probe relaunched-tapped\ntap-object RestartButton\nwait-idle\nwait-seconds 0.5\nprobe restarted\n"
        "probe mark-restarted\nquit\n",
        false);
    ASSERT_EQ(again.exit, 0) << again.log;
    const auto& p = again.probes;
    EXPECT_EQ(p.at("relaunched").substr(1, 1), "L") << p.at("relaunched");
    EXPECT_EQ(p.at("mark-relaunched"), "shown");
    EXPECT_EQ(p.at("relaunched-tapped"), p.at("relaunched"));
    EXPECT_EQ(p.at("restarted").find('L'), std::string::npos) << p.at("restarted");
    EXPECT_EQ(p.at("mark-restarted"), "hidden");
}

// Level 1-9 has three destinations and the solver's turns light them one at a time: the counter shows
// the model's count in every drawn frame, and it steps through every count from the scramble's to the
// full one.
TEST(ToolsPlay, TheCounterFollowsEachDestinationAsItLights) {
    struct Frame {
        std::string shown, model;
    };
    std::vector<Frame> frames;
    std::optional<Connection> hook;
    auto watch = [&](Application& app) {
        app.OnStart([&](Application& a) {
            hook = a.AddFrameHook(FramePhase::Render, [&a, &frames] {
                GameplayController* controller = Controller(a);
                auto* counter = a.GetEngine().Scenes().FindObjectOfType<LitCounterView>();
                if (!controller || !controller->gameplayModel() || !counter || !counter->text) return;
                const GameplayModel& model = *controller->gameplayModel();
                frames.push_back({counter->text->text, std::to_string(model.LitDestinations()) + "/" +
                                                           std::to_string(model.DestinationCount())});
            });
        });
    };
    const ToolsRun run = Play("wait-idle\nsolve-level\nwait-won\nquit\n", true, 8, watch);
    ASSERT_EQ(run.exit, 0) << run.log;
    ASSERT_NE(run.log.find("Loading level 1-9"), std::string::npos) << run.log;
    ASSERT_FALSE(frames.empty());
    std::vector<std::string> steps;
    for (const Frame& f : frames) {
        EXPECT_EQ(f.shown, f.model) << "the counter lags the model";
        if (steps.empty() || steps.back() != f.shown) steps.push_back(f.shown);
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"0/3", "1/3", "2/3", "3/3"}));
}

// On touch a press turns its tile when it is released, at once; held for half a second it toggles the
// lock instead (a ring grows while it is held) and its release turns nothing.
TEST(ToolsPlay, ALongPressLocksATileAndAShortOneTurnsItOnRelease) {
    const ToolsRun where = Play("wait-idle\nprobe where\nquit\n");
    ASSERT_EQ(where.exit, 0) << where.log;
    const std::string at = where.probes.at("where");
    ASSERT_NE(at, "no tile");
    const std::string down = "down " + at + "\n", up = "up " + at + "\n";
    const ToolsRun run =
        Play("wait-idle\nwait-seconds 0.5\nprobe start\n" + down + "wait 2\nprobe pressed\nprobe ring-tap\n" +
             up + "wait 2\nprobe released\nwait-idle\n" + down +
             "wait-seconds 0.3\nprobe holding\nprobe ring-holding\n" +
             "wait-seconds 0.3\nprobe held\nprobe ring-held\n" + up + "wait-idle\nprobe held-released\n" +
             "tap " + at + "\nwait-idle\nprobe held-tapped\n" + down + "wait-seconds 0.6\n" + up +
             "wait-idle\nprobe held-again\nquit\n");
    ASSERT_EQ(run.exit, 0) << run.log;
    const auto& p = run.probes;
    const std::string start = p.at("start");
    EXPECT_EQ(p.at("pressed"), start) << "a press turns nothing before its release";
    EXPECT_EQ(p.at("ring-tap"), "none") << "a tap's first frames draw no ring";
    EXPECT_NE(p.at("released"), start) << "the release of a short press turns the tile at once";
    EXPECT_EQ(p.at("released").find('L'), std::string::npos);
    EXPECT_EQ(p.at("holding"), p.at("released")) << "held under half a second: no lock yet";
    EXPECT_EQ(p.at("ring-holding"), "ring");
    EXPECT_EQ(p.at("held").substr(0, 2), p.at("released").substr(0, 1) + "L") << p.at("held");
    EXPECT_EQ(p.at("ring-held"), "none") << "the ring goes once the lock is on";
    EXPECT_EQ(p.at("held-released"), p.at("held")) << "the release of a long press turns nothing";
    EXPECT_EQ(p.at("held-tapped"), p.at("held")) << "a locked tile ignores a tap";
    EXPECT_EQ(p.at("held-again"), p.at("released")) << "a second long press takes the lock off";
}

}  // namespace
}  // namespace vora
