// Hints as the player meets them, through the game's own composition: the hint button at the
// bottom of the gameplay tab, pressed by name, paying from the real economy, pulsing a tile of the
// real level view; restart, next level and tab switches go through the game's own buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/game_boot.hpp"
#include "economy/currency/economy_model.hpp"
#include "economy/hints/hints_button.hpp"
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "engine/scene/sprite_renderer.hpp"
#include "engine/scene/ui_dump.hpp"
#include "gameplay/controller/gameplay_controller.hpp"
#include "gameplay/flow/gameplay_model.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "gameplay/views/level_view.hpp"
#include "gameplay/views/tile_view.hpp"
#include "support/game_run.hpp"
#include "support/packs_save.hpp"
#include "support/run_process.hpp"

namespace vora {
namespace {

using testing::SaveWithLevelsDone;

using Probe = testing::GameProbe;

struct GameRun {
    int exit = -1;
    std::map<std::string, std::string> probes;
    std::string log;
};

/// Where a run starts: the levels of pack 1 already won, and the balance; or, for a relaunch, the
/// data the run before left.
struct Start {
    int levelsDone = 0;
    int coins = 0;
    bool relaunch = false;
};

// Pack 1 opens with eight tutorial levels; with them won the game starts on 1-9.
constexpr Start kAfterTutorial{8, 500};

// Plays `script` headless at 540x960 from `start`; "probe NAME" lines keep probes[NAME]'s answer.
GameRun PlayGame(const std::string& name, const std::string& script,
                 const std::map<std::string, Probe>& probes, Start start) {
    const auto dir = testing::TestScratch("hints_play_test");
    if (!start.relaunch) {
        std::filesystem::remove_all(dir / "data");
        std::filesystem::create_directories(dir / "data");
        PreferencesStore store(dir / "data" / kPreferencesFileName);
        if (start.levelsDone > 0) store.SetString("LevelPacks.Save", SaveWithLevelsDone(start.levelsDone));
        store.SetInt(EconomyModel::kCurrencyKey, start.coins);
    }
    const auto file = dir / (name + ".script");
    std::ofstream(file) << script;
    GameRun run;
    ScopedLogCapture log;
    Application app(testing::HeadlessGameOptions(dir / "data", file));
    GamePlatform platform;
    InstallGame(app, platform);
    testing::RegisterProbes(app, platform, probes, run.probes);
    run.exit = app.Run();
    for (const LogEntry& entry : log.Entries()) run.log += entry.message + "\n";
    return run;
}

// The drawn entry whose path ends with `suffix`; none when it is not on screen.
std::optional<UiDumpEntry> DrawnEntry(Application& app, const std::string& suffix) {
    for (const UiDumpEntry& e : DumpUi(app.GetEngine().Scenes()))
        if (e.path.ends_with(suffix) && e.alpha > 0.01f) return e;
    return std::nullopt;
}

// What the player reads on the hint button: "hidden", or "Hint" with " on" while it is lit, and
// the price when one is shown ("Hint 100", "Hint on").
std::string ButtonState(Application& app, GamePlatform&) {
    if (!DrawnEntry(app, "/HintsButton")) return "hidden";
    std::string text = "Hint";
    if (auto label = DrawnEntry(app, "HintsButton/Plate/Label")) text = label->text;
    if (DrawnEntry(app, "HintsButton/Plate/Active/Strip")) text += " on";
    if (auto price = DrawnEntry(app, "HintsButton/Plate/Price/Amount")) text += " " + price->text;
    return text;
}

std::string Coins(Application&, GamePlatform& platform) {
    return std::to_string(platform.navigation.injector()->Get<EconomyModel>().CurrencyAmount());
}

// "none" without a pulse; "first wrong" when the pulsing tile is the first tile of the solution
// order that is not properly rotated, drawn in white; otherwise what differs.
std::string HintedTile(Application& app, GamePlatform&) {
    auto* controller = app.GetEngine().Scenes().FindObjectOfType<GameplayController>();
    auto* level = app.GetEngine().Scenes().FindObjectOfType<LevelView>();
    if (!controller || !controller->levelModel() || !level) return "no level";
    int firstWrong = -1;
    for (int id : controller->levelModel()->tileIDOrder()) {
        const TileModel* tile = controller->levelModel()->GetTileById(id);
        if (tile && !tile->IsProperlyRotated()) {
            firstWrong = id;
            break;
        }
    }
    std::vector<int> pulsing;
    const TileView* hinted = nullptr;
    for (const auto& [id, tile] : level->tiles)
        if (tile->hintSequence.IsActive()) {
            pulsing.push_back(id);
            hinted = tile;
        }
    if (pulsing.empty()) return "none";
    if (pulsing.size() > 1) return std::to_string(pulsing.size()) + " tiles pulse";
    if (pulsing[0] != firstWrong)
        return "pulsing " + std::to_string(pulsing[0]) + ", first wrong " + std::to_string(firstWrong);
    const Color arrows = hinted->hintRenderer->color;
    if (arrows.WithAlpha(255) != Color::White()) return "arrows not white";
    return "first wrong";
}

std::string Pulse(Application& app, GamePlatform&) {
    auto* button = app.GetEngine().Scenes().FindObjectOfType<HintsButton>(true);
    if (!button) return "no button";
    return button->cta ? "pulsing" : "still";
}

// A paid hint charges the ladder's price once and pulses the first wrong tile; switching it off
// stops the pulse, and on again in the same level is free.
TEST(HintsPlay, APaidHintChargesOnceAndPulsesTheNextWrongTile) {
    const GameRun run =
        PlayGame("paid",
                 "wait-idle\nprobe before\nprobe tile-before\n"
                 "tap-object HintsButton\nwait-idle\nprobe on\nprobe coins-on\nprobe tile-on\n"
                 "tap-object HintsButton\nwait-idle\nprobe off\nprobe tile-off\n"
                 "tap-object HintsButton\nwait-idle\nprobe again\nprobe coins-again\n"
                 "probe tile-again\nquit\n",
                 {{"before", ButtonState},
                  {"tile-before", HintedTile},
                  {"on", ButtonState},
                  {"coins-on", Coins},
                  {"tile-on", HintedTile},
                  {"off", ButtonState},
                  {"tile-off", HintedTile},
                  {"again", ButtonState},
                  {"coins-again", Coins},
                  {"tile-again", HintedTile}},
                 kAfterTutorial);
    ASSERT_EQ(run.exit, 0) << run.log;
    ASSERT_NE(run.log.find("Loading level 1-9"), std::string::npos) << run.log;
    EXPECT_EQ(run.probes.at("before"), "Hint 100");
    EXPECT_EQ(run.probes.at("tile-before"), "none");
    EXPECT_EQ(run.probes.at("on"), "Hint on");
    EXPECT_EQ(run.probes.at("coins-on"), "400");
    EXPECT_EQ(run.probes.at("tile-on"), "first wrong");
    EXPECT_EQ(run.probes.at("off"), "Hint");
    EXPECT_EQ(run.probes.at("tile-off"), "none");
    EXPECT_EQ(run.probes.at("again"), "Hint on");
    EXPECT_EQ(run.probes.at("coins-again"), "400");
    EXPECT_EQ(run.probes.at("tile-again"), "first wrong");
}

// The first tile of the solution order that is not properly rotated, and whether it is locked.
std::string FirstWrong(Application& app, GamePlatform&) {
    auto* controller = app.GetEngine().Scenes().FindObjectOfType<GameplayController>();
    if (!controller || !controller->levelModel() || !controller->gameplayModel()) return "no level";
    for (int id : controller->levelModel()->tileIDOrder()) {
        const TileModel* tile = controller->levelModel()->GetTileById(id);
        if (tile && !tile->IsProperlyRotated())
            return std::to_string(id) + (controller->gameplayModel()->IsLocked(id) ? " locked" : "");
    }
    return "none";
}

// Hints ignore locks: with the first wrong tile locked by a middle click the hint still pulses that
// tile, so a player who locked a wrong tile learns it.
TEST(HintsPlay, AWrongLockedTileStillPulses) {
    const GameRun first =
        PlayGame("first-wrong", "wait-idle\nprobe first\nquit\n", {{"first", FirstWrong}}, kAfterTutorial);
    ASSERT_EQ(first.exit, 0) << first.log;
    const std::string id = first.probes.at("first");
    ASSERT_NE(id.find_first_not_of("0123456789"), 0u) << id;
    const GameRun run = PlayGame("locked-hint",
                                 "wait-idle\nmiddle-click-tile " + id +
                                     "\nwait-idle\nprobe locked\ntap-object HintsButton\nwait-idle\n"
                                     "probe tile\nquit\n",
                                 {{"locked", FirstWrong}, {"tile", HintedTile}}, kAfterTutorial);
    ASSERT_EQ(run.exit, 0) << run.log;
    EXPECT_EQ(run.probes.at("locked"), id + " locked");
    EXPECT_EQ(run.probes.at("tile"), "first wrong");
}

std::string HintedId(Application& app, GamePlatform&) {
    auto* level = app.GetEngine().Scenes().FindObjectOfType<LevelView>();
    return level && level->hintTile ? std::to_string(level->hintTile->id) : "none";
}

// A paid hint outlives the process: the store holds the payment with the paid level, and the game
// started again on that level shows the hint off and free, switches it on without a charge and still
// sells the next level's hint at the ladder's next price.
TEST(HintsPlay, APaidHintIsNotSoldAgainAfterARelaunch) {
    auto stored = [](Application&, GamePlatform& platform) {
        std::string error;
        const auto store = PreferencesStore::OpenReadOnly(
            platform.navigation.injector()->Get<PreferencesStore>().File(), error);
        if (!store) return error;
        return std::to_string(store->GetInt(EconomyModel::kCurrencyKey, -1)) + " coins, " +
               std::to_string(store->GetInt(EconomyModel::kNumHintsUsedKey, -1)) + " used, paid " +
               store->GetString("Hints.PaidLevel");
    };
    const GameRun bought =
        PlayGame("bought", "wait-idle\ntap-object HintsButton\nwait-idle\nprobe stored\nquit\n",
                 {{"stored", stored}}, kAfterTutorial);
    ASSERT_EQ(bought.exit, 0) << bought.log;
    EXPECT_EQ(bought.probes.at("stored"), R"(400 coins, 1 used, paid {"packID":0,"levelID":8})");

    const GameRun again = PlayGame("relaunched",
                                   "wait-idle\nprobe button\ntap-object HintsButton\nwait-idle\n"
                                   "probe on\nprobe coins\nprobe tile\n"
                                   "solve-level\nwait-idle\ntap-object ContinueVariant/Continue\nwait-idle\n"
                                   "probe next\nquit\n",
                                   {{"button", ButtonState},
                                    {"on", ButtonState},
                                    {"coins", Coins},
                                    {"tile", HintedTile},
                                    {"next", ButtonState}},
                                   {.relaunch = true});
    ASSERT_EQ(again.exit, 0) << again.log;
    ASSERT_NE(again.log.find("Loading level 1-9"), std::string::npos) << again.log;
    EXPECT_EQ(again.probes.at("button"), "Hint");
    EXPECT_EQ(again.probes.at("on"), "Hint on");
    EXPECT_EQ(again.probes.at("coins"), "400");
    EXPECT_EQ(again.probes.at("tile"), "first wrong");
    ASSERT_NE(again.log.find("Loading level 1-10"), std::string::npos) << again.log;
    EXPECT_EQ(again.probes.at("next"), "Hint 150");
}

// After every move the pulse is on the first wrong tile: turning the hinted tile right moves it on.
TEST(HintsPlay, ThePulseMovesOnWhenTheHintedTileIsTurnedRight) {
    const GameRun first =
        PlayGame("follow-id", "wait-idle\ntap-object HintsButton\nwait-idle\nprobe id\nquit\n",
                 {{"id", HintedId}}, kAfterTutorial);
    ASSERT_EQ(first.exit, 0) << first.log;
    const std::string id = first.probes.at("id");
    ASSERT_NE(id, "none");
    std::string script = "wait-idle\ntap-object HintsButton\nwait-idle\n";
    std::map<std::string, Probe> probes;
    for (int turn = 1; turn <= 3; ++turn) {
        const std::string n = std::to_string(turn);
        script += "tap-tile " + id + "\nwait-idle\nprobe tile-" + n + "\nprobe id-" + n + "\n";
        probes["tile-" + n] = HintedTile;
        probes["id-" + n] = HintedId;
    }
    const GameRun run = PlayGame("follow", script + "quit\n", probes, kAfterTutorial);
    ASSERT_EQ(run.exit, 0) << run.log;
    bool movedOn = false;
    for (int turn = 1; turn <= 3; ++turn) {
        const std::string n = std::to_string(turn);
        EXPECT_EQ(run.probes.at("tile-" + n), "first wrong") << "after turn " << n;
        movedOn = movedOn || run.probes.at("id-" + n) != id;
    }
    EXPECT_TRUE(movedOn) << "the pulse stayed on tile " << id;
}

// Restarting keeps the hint on, shown again in the fresh scene and not charged again; the next
// level starts with it off and shows the ladder's next price.
TEST(HintsPlay, ARestartKeepsTheHintAndTheNextLevelTurnsItOff) {
    // What the restart button does.
    auto restart = [](Application&, GamePlatform& platform) {
        platform.navigation.injector()->Get<RestartGameplaySignal>().Dispatch();
        return "";
    };
    const GameRun run = PlayGame("restart",
                                 "wait-idle\ntap-object HintsButton\nwait-idle\nprobe restart\nwait-idle\n"
                                 "probe restarted\nprobe tile-restarted\nprobe coins-restarted\n"
                                 "solve-level\nwait-idle\nprobe coins-won\n"
                                 "tap-object ContinueVariant/Continue\nwait-idle\n"
                                 "probe next\nprobe tile-next\nprobe coins-next\nquit\n",
                                 {{"restart", restart},
                                  {"restarted", ButtonState},
                                  {"tile-restarted", HintedTile},
                                  {"coins-restarted", Coins},
                                  {"coins-won", Coins},
                                  {"next", ButtonState},
                                  {"tile-next", HintedTile},
                                  {"coins-next", Coins}},
                                 kAfterTutorial);
    ASSERT_EQ(run.exit, 0) << run.log;
    EXPECT_EQ(run.probes.at("restarted"), "Hint on");
    EXPECT_EQ(run.probes.at("tile-restarted"), "first wrong");
    EXPECT_EQ(run.probes.at("coins-restarted"), "400");
    ASSERT_NE(run.log.find("Loading level 1-10"), std::string::npos) << run.log;
    EXPECT_EQ(run.probes.at("next"), "Hint 150");
    EXPECT_EQ(run.probes.at("tile-next"), "none");
    EXPECT_EQ(run.probes.at("coins-next"), run.probes.at("coins-won"));
}

// Too little currency opens the not-enough-currency window, charges nothing and leaves the hint
// off at its price.
TEST(HintsPlay, TooLittleCurrencyOpensTheNoCurrencyWindow) {
    auto window = [](Application& app, GamePlatform&) {
        return DrawnEntry(app, "/NoCurrencyWindow") ? "shown" : "hidden";
    };
    const GameRun run =
        PlayGame("poor",
                 "wait-idle\ntap-object HintsButton\nwait-idle\nprobe window\nprobe coins\n"
                 "probe tile\ntap-object NoCurrencyWindow/Close\nwait-idle\nprobe button\nquit\n",
                 {{"window", window}, {"coins", Coins}, {"tile", HintedTile}, {"button", ButtonState}},
                 {kAfterTutorial.levelsDone, 99});
    ASSERT_EQ(run.exit, 0) << run.log;
    EXPECT_EQ(run.probes.at("window"), "shown");
    EXPECT_EQ(run.probes.at("coins"), "99");
    EXPECT_EQ(run.probes.at("tile"), "none");
    EXPECT_EQ(run.probes.at("button"), "Hint 100");
}

// From the winning move on no hint is sold: while the win animation runs and before the framework
// hears of the win, the button takes no press, and a press in the winning move's frame or the next
// charges nothing and opens no window, with coins enough or too few; the next level sells again.
TEST(HintsPlay, NoHintIsSoldOnceTheLevelIsSolved) {
    auto reported = [](Application&, GamePlatform& platform) {
        return platform.navigation.injector()->Get<framework::GameplayModel>().winData() ? "reported"
                                                                                         : "not yet";
    };
    auto pressable = [](Application& app, GamePlatform&) {
        const auto entry = DrawnEntry(app, "/HintsButton");
        return !entry ? "hidden" : entry->interactable ? "pressable" : "refuses";
    };
    const GameRun look =
        PlayGame("solved-look", "wait-idle\nsolve-level\nprobe reported\nprobe button\nquit\n",
                 {{"reported", reported}, {"button", pressable}}, kAfterTutorial);
    ASSERT_EQ(look.exit, 0) << look.log;
    EXPECT_EQ(look.probes.at("reported"), "not yet") << "the win animation is still running";
    EXPECT_EQ(look.probes.at("button"), "refuses");

    auto window = [](Application& app, GamePlatform&) {
        return DrawnEntry(app, "/NoCurrencyWindow") ? "no-currency window" : "none";
    };
    const std::map<std::string, Probe> probes = {{"coins", Coins},           {"tile", HintedTile},
                                                 {"window", window},         {"won", Coins},
                                                 {"button-next", pressable}, {"price-next", ButtonState}};
    const struct {
        int coins;
        const char* press;
    } presses[] = {{500, "tap-object HintsButton\n"}, {99, "wait 1\ntap-object HintsButton\n"}};
    for (const auto& press : presses) {
        SCOPED_TRACE(press.press);
        SCOPED_TRACE(press.coins);
        const GameRun run =
            PlayGame("solved-" + std::to_string(press.coins),
                     std::string("wait-idle\nsolve-level\n") + press.press +
                         // After the wait the result window is open, the prompt under it hidden.
                         "probe coins\nprobe tile\nprobe window\nwait-idle\nprobe won\n"
                         "tap-object Continue\n"
                         "wait-idle\nprobe button-next\nprobe price-next\nquit\n",
                     probes, {kAfterTutorial.levelsDone, press.coins});
        ASSERT_EQ(run.exit, 0) << run.log;
        const std::string coins = std::to_string(press.coins);
        EXPECT_EQ(run.probes.at("coins"), coins);
        EXPECT_EQ(run.probes.at("tile"), "none");
        EXPECT_EQ(run.probes.at("window"), "none");
        EXPECT_EQ(run.probes.at("won"), coins) << "1-9 has no star to pay";
        ASSERT_NE(run.log.find("Loading level 1-10"), std::string::npos) << run.log;
        EXPECT_EQ(run.probes.at("button-next"), "pressable");
        EXPECT_EQ(run.probes.at("price-next"), "Hint 100") << "nothing was bought";
    }
}

// Tutorial levels show their own hint, in white, and no hint button; a paid hint switched off as
// the player opens a tutorial level leaves that level's hint on.
TEST(HintsPlay, TutorialLevelsHideTheButtonAndKeepTheirOwnHint) {
    const GameRun first = PlayGame("tutorial", "wait-idle\nprobe button\nprobe tile\nquit\n",
                                   {{"button", ButtonState}, {"tile", HintedTile}}, {0, 500});
    ASSERT_EQ(first.exit, 0) << first.log;
    EXPECT_EQ(first.probes.at("button"), "hidden");
    EXPECT_EQ(first.probes.at("tile"), "first wrong");

    const GameRun back = PlayGame("back-to-tutorial",
                                  "wait-idle\ntap-object HintsButton\nwait-idle\n"
                                  "tap-object Toggle.LevelPacks\nwait-idle\ntap-pack 0\nwait-idle\n"
                                  "tap-level 0\nwait-idle\nprobe button\nprobe tile\nquit\n",
                                  {{"button", ButtonState}, {"tile", HintedTile}}, kAfterTutorial);
    ASSERT_EQ(back.exit, 0) << back.log;
    ASSERT_NE(back.log.find("Loading level 1-1"), std::string::npos) << back.log;
    EXPECT_EQ(back.probes.at("button"), "hidden");
    EXPECT_EQ(back.probes.at("tile"), "first wrong");
}

std::string RimColour(Application& app, GamePlatform&) {
    auto rim = DrawnEntry(app, "/HintsButton");
    auto plate = DrawnEntry(app, "HintsButton/Plate");
    if (!rim || !plate) return "not drawn";
    return rim->color == plate->color ? "plate" : "lit";
}

// In the gameplay tab without a hint the button pulses after 15 s on the game's clock; a hint
// stops it at once, and so does another tab, whose time does not count.
TEST(HintsPlay, TheButtonCallsForAHintAfterFifteenSeconds) {
    // A round trip through the pack list first: the wait for the start-up's background work (the
    // music is made on a thread) runs on the game's clock, so the count starts when the tab returns.
    const GameRun run = PlayGame(
        "cta",
        "wait-idle\ntap-object Toggle.LevelPacks\nwait-idle\n"
        "tap-object Toggle.Gameplay\nwait-idle\nwait-seconds 14\nprobe early\nwait-seconds 1.5\nprobe late\n"
        "probe rim-a\nwait-seconds 0.25\nprobe rim-b\n"
        "tap-object HintsButton\nwait 2\nprobe on\n"
        "tap-object HintsButton\nwait-seconds 14\nprobe off-early\n"
        "tap-object Toggle.LevelPacks\nwait-idle\nwait-seconds 16\nprobe packs\n"
        "tap-object Toggle.Gameplay\nwait-idle\nwait-seconds 14\nprobe back-early\n"
        "wait-seconds 1.5\nprobe back-late\nquit\n",
        {{"early", Pulse},
         {"late", Pulse},
         {"rim-a", RimColour},
         {"rim-b", RimColour},
         {"on", Pulse},
         {"off-early", Pulse},
         {"packs", Pulse},
         {"back-early", Pulse},
         {"back-late", Pulse}},
        kAfterTutorial);
    ASSERT_EQ(run.exit, 0) << run.log;
    EXPECT_EQ(run.probes.at("early"), "still");
    EXPECT_EQ(run.probes.at("late"), "pulsing");
    // Two moments a quarter of a pulse apart: the rim is lit in at least one.
    EXPECT_TRUE(run.probes.at("rim-a") == "lit" || run.probes.at("rim-b") == "lit")
        << run.probes.at("rim-a") << " " << run.probes.at("rim-b");
    EXPECT_EQ(run.probes.at("on"), "still");
    EXPECT_EQ(run.probes.at("off-early"), "still");
    EXPECT_EQ(run.probes.at("packs"), "still");
    EXPECT_EQ(run.probes.at("back-early"), "still");
    EXPECT_EQ(run.probes.at("back-late"), "pulsing");
}

}  // namespace
}  // namespace vora
