// The back key (Escape, the phone's back key) and the keyboard through the game's own composition in
// this process: what one back press does over every screen and window, the quit window's quit (the
// win of a second before is in the store afterwards), the back-to-game notice, and a level played
// from the keyboard alone.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/game_boot.hpp"
#include "economy/currency/economy_model.hpp"
#include "economy/currency/show_no_currency_window_signal.hpp"
#include "engine/app/script_context.hpp"
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/local_clock.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/render/golden_image.hpp"
#include "engine/render/image.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/collider2d.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/ui_locate.hpp"
#include "gameplay/controller/gameplay_controller.hpp"
#include "gameplay/flow/gameplay_camera.hpp"
#include "gameplay/hud/gameplay_ui_view.hpp"
#include "gameplay/hud/keyboard_focus.hpp"
#include "gameplay/views/level_view.hpp"
#include "gameplay/views/tile_view.hpp"
#include "progression/screens/close_level_pack_button.hpp"
#include "support/game_run.hpp"
#include "support/packs_save.hpp"
#include "support/run_process.hpp"
#include "ui/back_to_game/back_to_game_model.hpp"
#include "ui/back_to_game/back_to_game_views.hpp"
#include "ui/tabs/tab_model.hpp"
#include "ui/windows/window.hpp"
#include "ui/windows/window_model.hpp"

namespace vora {
namespace {

struct GameRun {
    int exit = -1;
    std::map<std::string, std::string> probes;
    std::map<std::string, Json> dumps;
    std::string log;
    std::filesystem::path data;
};

const char* TabName(TabType tab) {
    switch (tab) {
        case TabType::LevelPacks:
            return "LevelPacks";
        case TabType::Gameplay:
            return "Gameplay";
        case TabType::Marketplace:
            return "Marketplace";
        case TabType::Skins:
            return "Skins";
    }
    return "?";
}

/// What the player sees in front: "<tab>", then " + pack" with an open level list, then each open
/// window bottom to top ("Gameplay + SettingsWindow").
std::string InFront(Application& app, GamePlatform& platform) {
    Injector& injector = *platform.navigation.injector();
    std::string seen = TabName(injector.Get<TabModel>().CurrentTab());
    const SceneManager& scenes = app.GetEngine().Scenes();
    for (CloseLevelPackButton* close : scenes.FindObjectsOfType<CloseLevelPackButton>())
        if (ScreenCentreOf(scenes, close->Object())) seen += " + pack";
    for (Window* window : injector.Get<WindowModel>().Windows()) seen += " + " + window->Object().Name();
    return seen;
}

/// The screen pixel of a tile's centre through the gameplay camera, none without it.
std::optional<FPoint> TileOnScreen(Engine& engine, int id) {
    auto* level = engine.Scenes().FindObjectOfType<LevelView>();
    auto* gameplayCamera = engine.Scenes().FindObjectOfType<GameplayCamera>();
    if (!level || !gameplayCamera || !gameplayCamera->GetCamera()) return std::nullopt;
    const auto found = level->tiles.find(id);
    if (found == level->tiles.end()) return std::nullopt;
    auto* collider = found->second->Object().GetComponent<BoxCollider2D>();
    auto* transform = found->second->Object().GetComponent<Transform>();
    if (!collider || !transform) return std::nullopt;
    return gameplayCamera->GetCamera()->WorldToScreenPoint(transform->TransformPoint(collider->offset));
}

/// "key-solve": solves the level with key presses only, one a step: the arrows walk the focus ring
/// to the first tile not turned right yet, Space turns it; done once the level is won. A tile turns
/// over a few frames, so the next key waits for it.
void RegisterKeySolve(Application& app) {
    app.ScriptCommands().Register("key-solve", [&app](const ScriptLine& line) {
        line.ExpectArgs(0);
        auto frames = std::make_shared<int>(0);
        auto pause = std::make_shared<int>(0);
        return ScriptStep([&app, frames, pause](ScriptContext& context) {
            if (++*frames > 60 * 60) throw ScriptError("the level was not solved from the keyboard");
            if (*pause > 0) {
                --*pause;
                return StepResult::Running;
            }
            Engine& engine = app.GetEngine();
            auto* controller = engine.Scenes().FindObjectOfType<GameplayController>();
            auto* focus = engine.Scenes().FindObjectOfType<KeyboardFocusView>();
            if (!controller || !controller->gameplayModel() || !focus) return StepResult::Running;
            if (controller->gameplayModel()->gameplayWon()) return StepResult::Done;
            std::optional<int> target;
            controller->levelModel()->ForEachTile([&](const TileModel& tile) {
                if (!target && tile.rotation != 0) target = tile.id;
            });
            const std::optional<int> focused = focus->FocusedTile();
            const std::optional<FPoint> from = focus->FocusedPoint();
            const std::optional<FPoint> to = target ? TileOnScreen(engine, *target) : std::nullopt;
            if (!target || !focused || !from || !to) return StepResult::Running;
            if (*focused == *target) {
                context.Input().KeyDown({Key::Space});
                *pause = 30;
                return StepResult::Running;
            }
            const float dx = to->x - from->x;
            const float dy = to->y - from->y;
            if (std::abs(dx) >= std::abs(dy))
                context.Input().KeyDown({dx > 0 ? Key::Right : Key::Left});
            else
                context.Input().KeyDown({dy > 0 ? Key::Down : Key::Up});
            *pause = 2;
            return StepResult::Running;
        });
    });
}

/// Plays `script` headless at 540x960 from a save with the first `levelsDone` levels of pack 1 won and
/// `coins` coins; "probe NAME" keeps what is in front (InFront) under NAME, "dump NAME" the drawn
/// interface.
GameRun Play(const std::string& script, int levelsDone, int coins = 0) {
    const auto dir = testing::TestScratch("back_navigation_test");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
    {
        PreferencesStore store(dir / "data" / kPreferencesFileName);
        store.SetString("LevelPacks.Save", testing::SaveWithLevelsDone(levelsDone));
        store.SetInt(EconomyModel::kCurrencyKey, coins);
    }
    const testing::DumpingScript dumping = testing::WithDumps(script, dir);
    std::ofstream(dir / "run.script") << dumping.text;

    GameRun run;
    run.data = dir / "data";
    ScopedLogCapture log;
    Application app(testing::HeadlessGameOptions(run.data, dir / "run.script"));
    GamePlatform platform;
    // A still local clock: the shop's countdowns read the same in every run.
    ManualLocalClock clock(ILocalClock::kUnixEpochFileTime + int64_t{1'800'007'200} * 10'000'000);
    platform.localClock = &clock;
    InstallGame(app, platform);
    app.ScriptCommands().Register("probe", [&](const ScriptLine& line) {
        line.ExpectArgs(1);
        return ScriptStep([&, name = line.args[0]](ScriptContext&) {
            run.probes[name] = InFront(app, platform);
            return StepResult::Done;
        });
    });
    testing::RegisterStep(app, "no-coins-window", [&] {
        platform.navigation.injector()->Get<ShowNoCurrencyWindowSignal>().Dispatch();
    });
    RegisterKeySolve(app);
    testing::RegisterWaitWon(app);
    run.exit = app.Run();
    for (const LogEntry& entry : log.Entries()) run.log += entry.message + "\n";
    run.dumps = testing::ReadDumps(dumping, dir);
    return run;
}

/// One row of the table: what is open (reached from the start on 1-9 by `open`, then `settle`) and
/// what one back press leaves in front once the game is idle again.
struct BackCase {
    const char* name;
    const char* open;
    const char* before;
    const char* after;
    const char* settle = "wait-idle\n";
};

void PrintTo(const BackCase& c, std::ostream* out) {
    *out << c.name;
}

const std::vector<BackCase>& BackCases() {
    static const std::vector<BackCase> cases = {
        {"gameplay_asks_to_quit", "", "Gameplay", "Gameplay + QuitGameWindow"},
        {"quit_window_cancels", "key back\nwait-idle\n", "Gameplay + QuitGameWindow", "Gameplay"},
        {"settings_window_closes", "tap-object Buttons/Settings\n", "Gameplay + SettingsWindow", "Gameplay"},
        {"no_coins_window_closes", "no-coins-window\n", "Gameplay + NoCurrencyWindow", "Gameplay"},
        // The result window pays the level's coins: only its own buttons close it.
        {"result_window_stays", "solve-level\nwait-idle\n", "Gameplay + ResultWindow",
         "Gameplay + ResultWindow"},
        {"packs_tab_returns_to_the_level", "tap-object Toggle.LevelPacks\n", "LevelPacks", "Gameplay"},
        {"open_pack_closes", "tap-object Toggle.LevelPacks\nwait-idle\ntap-pack 0\n", "LevelPacks + pack",
         "LevelPacks"},
        {"shop_tab_returns_to_the_level", "tap-object Toggle.Marketplace\n", "Marketplace", "Gameplay"},
        {"skins_tab_returns_to_the_level", "tap-object Toggle.Skins\n", "Skins", "Gameplay"},
        {"settings_over_the_packs_closes",
         "tap-object Toggle.LevelPacks\nwait-idle\ntap-object TopBar/Settings\n",
         "LevelPacks + SettingsWindow", "LevelPacks"},
        {"rater_window_declines", "open-window rater\n", "Gameplay + RaterWindow", "Gameplay"},
        // While the wheel turns the key does nothing: the turn ends and its prize shows.
        {"spin_window_keeps_its_turn", "open-window spin level\n", "Gameplay + SpinWindow",
         "Gameplay + SpinWindow", "wait-seconds 2.5\n"},
        {"spin_window_continues_after_the_stop", "open-window spin level\n", "Gameplay + SpinWindow",
         "Gameplay"},
        {"back_twice_from_a_menu_asks_to_quit",
         "tap-object Toggle.LevelPacks\nwait-idle\nkey back\nwait-idle\n", "Gameplay",
         "Gameplay + QuitGameWindow"},
    };
    return cases;
}

class BackKey : public ::testing::TestWithParam<BackCase> {};

TEST_P(BackKey, OnePressActsOnWhatIsInFront) {
    const BackCase& c = GetParam();
    const GameRun run = Play(std::string("wait-idle\n") + c.open + c.settle +
                                 "probe before\nkey back\nwait-idle\nwait-seconds 0.5\nprobe after\nquit\n",
                             8);
    ASSERT_EQ(run.exit, 0) << run.log;
    EXPECT_EQ(run.probes.at("before"), c.before);
    EXPECT_EQ(run.probes.at("after"), c.after) << run.log;
}

INSTANTIATE_TEST_SUITE_P(ScreensAndWindows, BackKey, ::testing::ValuesIn(BackCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The quit button of the quit window ends the run through the application's quit path, within a
// second of a win: the won level is in the store when the game is opened again.
TEST(QuitWindow, QuittingRightAfterAWinKeepsTheWin) {
    const GameRun run = Play(
        "wait-idle\nsolve-level\nwait-won\nkey back\nwait 10\ndump quit\ntap-object QuitGameWindow/Quit\n"
        "wait-seconds 5\nprobe never\n",
        8);
    ASSERT_EQ(run.exit, 0) << run.log;
    EXPECT_EQ(run.probes.count("never"), 0u) << "the run went on after Quit";
    ASSERT_EQ(run.dumps.count("quit"), 1u) << run.log;
    EXPECT_TRUE(testing::dump::Seen(run.dumps.at("quit"), "QuitGameWindow/Quit/Text"));
    EXPECT_NE(run.log.find("[Quit] Quitting from the quit window"), std::string::npos) << run.log;

    PreferencesStore store(run.data / kPreferencesFileName);
    const Json save = Json::parse(store.GetString("LevelPacks.Save", "{}"));
    ASSERT_TRUE(save.contains("packs")) << save.dump();
    EXPECT_EQ(save["packs"][0]["levels"].size(), 9u) << "1-9, won a moment before quitting: " << save.dump();
}

// The notice slides in 3 s after the player leaves the level for a menu and takes them back; it is
// never shown when the player comes back within 3 s, and not after its third showing.
TEST(BackToGame, TheNoticeShowsAfterThreeSecondsInAMenuAndLeadsBackToTheLevel) {
    const GameRun run = Play(
        "wait-idle\ntap-object Toggle.LevelPacks\nwait-seconds 2.5\ndump early\nkey back\nwait-idle\n"
        "tap-object Toggle.Marketplace\nwait-seconds 3.5\ndump shown\nprobe shop\nscreenshot " +
            (testing::TestScratch("back_navigation_test") / "notice.png").string() +
            "\n"
            "tap-object Bars/BackToGame\nwait-idle\nprobe back\n"
            "tap-object Toggle.Skins\nwait-seconds 3.5\ntap-object BackToGame/Close\nwait-idle\ndump "
            "closed\nprobe closed\n"
            "key back\nwait-idle\ntap-object Toggle.LevelPacks\nwait-seconds 3.5\ndump third\nkey "
            "back\nwait-idle\n"
            "tap-object Toggle.LevelPacks\nwait-seconds 3.5\ndump fourth\nquit\n",
        8);
    ASSERT_EQ(run.exit, 0) << run.log;
    const char* notice = "BackToGame/Text";
    EXPECT_FALSE(testing::dump::Seen(run.dumps.at("early"), notice)) << "back within 3 s";
    EXPECT_EQ(testing::dump::TextOf(run.dumps.at("shown"), notice), "Back to your level");
    EXPECT_EQ(run.probes.at("shop"), "Marketplace");
    EXPECT_EQ(run.probes.at("back"), "Gameplay") << "the notice's button returns to the level";
    EXPECT_FALSE(testing::dump::Seen(run.dumps.at("closed"), notice));
    EXPECT_EQ(run.probes.at("closed"), "Skins") << "the close button only hides the notice";
    EXPECT_TRUE(testing::dump::Seen(run.dumps.at("third"), notice));
    EXPECT_FALSE(testing::dump::Seen(run.dumps.at("fourth"), notice)) << "at most three times";

    PreferencesStore store(run.data / kPreferencesFileName);
    EXPECT_EQ(store.GetInt(BackToGameModel::kViewCounterKey, -1), BackToGameModel::NUM_VIEWS);

    // Text edges and the software rasteriser may differ by a shade on other machines.
    const GoldenResult golden = CompareWithGolden(
        Image::LoadPng(testing::TestScratch("back_navigation_test") / "notice.png"),
        std::filesystem::path(VORA_SOURCE_DIR) / "tests/app/golden/back_to_game_en.png", {8, 0.002});
    EXPECT_TRUE(golden.passed) << golden.message;
}

// A level played with the keyboard alone: the arrows walk the focus ring, Space turns tiles, Enter
// on the won board opens the result window. R restarts and H switches the hint on and off on the way.
TEST(KeyboardPlay, ALevelIsPlayedFromTheKeyboardAlone) {
    const GameRun run = Play(
        "wait-idle\ndump start\nkey left\nkey up\nwait 2\ndump first\n"
        "key right\nkey space\nwait-idle\nkey r\nwait-idle\nwait-seconds 0.5\ndump restarted\n"
        "key h\nwait-idle\ndump hint\nkey h\nwait-idle\n"
        "key-solve\nwait-won\ndump won\nkey enter\nwait 3\nwait-idle\nprobe result\nquit\n",
        20, 500);
    ASSERT_EQ(run.exit, 0) << run.log;
    const char* ring = "KeyboardFocus/Ring";
    EXPECT_FALSE(testing::dump::Seen(run.dumps.at("start"), ring)) << "no ring before the keyboard is used";
    EXPECT_TRUE(testing::dump::Seen(run.dumps.at("first"), ring))
        << "left and up from the first tile stay on it";
    EXPECT_TRUE(testing::dump::Seen(run.dumps.at("restarted"), ring));
    EXPECT_NE(run.log.find("[Gameplay] Loading level 1-21\n"),
              run.log.rfind("[Gameplay] Loading level 1-21\n"))
        << "R loads the level again\n"
        << run.log;
    EXPECT_TRUE(testing::dump::Seen(run.dumps.at("hint"), "HintsButton/Plate/Active/Strip"))
        << "H switched it on";
    EXPECT_TRUE(testing::dump::Seen(run.dumps.at("won"), "ContinuePrompt/Prompt"));
    EXPECT_EQ(run.probes.at("result"), "Gameplay + ResultWindow") << "Enter on the won board";
    EXPECT_NE(run.log.find("[Gameplay] Level 1-21 solved with"), std::string::npos) << run.log;
}

// The ring sits on the first tile of a level (the top row's leftmost) and never leaves the board:
// however far the arrows go, it stays over a tile of the board.
TEST(KeyboardPlay, TheRingStartsOnTheFirstTileAndNeverLeavesTheBoard) {
    std::string walk = "wait-idle\nkey space\nwait-idle\ndump first\n";
    for (int i = 0; i < 12; ++i) walk += "key right\n";
    walk += "wait 2\ndump right\n";
    for (int i = 0; i < 12; ++i) walk += "key down\n";
    walk += "wait 2\ndump down\nquit\n";
    const GameRun run = Play(walk, 20);
    ASSERT_EQ(run.exit, 0) << run.log;
    const Json* board = testing::dump::Find(run.dumps.at("first"), "KeyboardFocus/Ring");
    ASSERT_NE(board, nullptr);
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const char* name : {"first", "right", "down"}) {
        SCOPED_TRACE(name);
        const Json& dump = run.dumps.at(name);
        ASSERT_TRUE(testing::dump::Seen(dump, "KeyboardFocus/Ring"));
        const Json& r = (*testing::dump::Find(dump, "KeyboardFocus/Ring"))["rect"];
        const float x = r["x"], y = r["y"], w = r["width"], h = r["height"];
        EXPECT_GT(w, 20.0f);
        EXPECT_GT(h, 20.0f);
        EXPECT_GE(x, 0.0f);
        EXPECT_LE(x + w, static_cast<float>(dump["screen"]["width"]));
        minX = std::min(minX, x), minY = std::min(minY, y), maxX = std::max(maxX, x),
        maxY = std::max(maxY, y);
    }
    EXPECT_GT(maxX, minX) << "right moved the ring";
    EXPECT_GT(maxY, minY) << "down moved the ring";
}

}  // namespace
}  // namespace vora
