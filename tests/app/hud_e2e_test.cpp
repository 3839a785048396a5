// A level past the tutorials played from start to next level as a player plays it, through the
// game's own composition in this process: the heads-up display read from dump-ui, the buttons
// pressed by name, the hint paid from the real economy, and the store opened again after the run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_boot.hpp"
#include "economy/currency/economy_model.hpp"
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "gameplay/controller/gameplay_controller.hpp"
#include "gameplay/hud/gameplay_ui_view.hpp"
#include "gameplay/views/level_view.hpp"
#include "gameplay/views/tile_view.hpp"
#include "support/game_run.hpp"
#include "support/packs_save.hpp"
#include "support/run_process.hpp"

namespace vora {
namespace {

using Probe = testing::GameProbe;
using testing::dump::Count;
using testing::dump::Find;
using testing::dump::Seen;
using testing::dump::TextOf;

struct GameRun {
    int exit = -1;
    std::map<std::string, Json> dumps;
    std::map<std::string, std::string> probes;
    std::string log;
    std::filesystem::path data;
};

// Pack 1's levels 1-1 .. 1-20 won: the game opens on 1-21, the first level with a star.
constexpr int kLevelsDone = 20;
constexpr int kStartCoins = 500;
// The first price of the hint ladder (config/EconomyConfig.json) and the pay of a star.
constexpr int kHintPrice = 100;
constexpr int kStarReward = 10;

/// Plays `script` headless at 540x960 from a save with `kLevelsDone` levels won and `kStartCoins`.
/// "dump NAME" writes what the interface draws into dumps[NAME]; "probe NAME" keeps probes[NAME].
GameRun Play(const std::string& script, const std::map<std::string, Probe>& probes) {
    const auto dir = testing::TestScratch("hud_e2e_test");
    std::filesystem::remove_all(dir / "data");
    std::filesystem::create_directories(dir / "data");
    {
        PreferencesStore store(dir / "data" / kPreferencesFileName);
        store.SetString("LevelPacks.Save", testing::SaveWithLevelsDone(kLevelsDone));
        store.SetInt(EconomyModel::kCurrencyKey, kStartCoins);
    }
    const testing::DumpingScript dumping = testing::WithDumps(script, dir);
    std::ofstream(dir / "run.script") << dumping.text;

    GameRun run;
    run.data = dir / "data";
    ScopedLogCapture log;
    Application app(testing::HeadlessGameOptions(run.data, dir / "run.script"));
    GamePlatform platform;
    InstallGame(app, platform);
    testing::RegisterProbes(app, platform, probes, run.probes);
    testing::RegisterWaitWon(app);
    run.exit = app.Run();
    for (const LogEntry& entry : log.Entries()) run.log += entry.message + "\n";
    run.dumps = testing::ReadDumps(dumping, dir);
    return run;
}

constexpr const char* kStars = "GameplayUI/TopRow/Stars/";
constexpr const char* kLit = "#f0e442ff";

/// What the star row shows: "lit/seen", e.g. "0/1" for one dim star.
std::string StarsShown(const Json& dump) {
    int seen = 0, lit = 0;
    for (int star = 1; star <= 8; ++star) {
        const std::string image = std::string(kStars) + "Star" + std::to_string(star) + "/Image";
        if (!Seen(dump, image)) continue;
        ++seen;
        lit += Find(dump, image)->value("color", "") == kLit;
    }
    return std::to_string(lit) + "/" + std::to_string(seen);
}

std::string Coins(Application&, GamePlatform& platform) {
    return std::to_string(platform.navigation.injector()->Get<EconomyModel>().CurrencyAmount());
}

/// "none" without a pulse, "wrong tile" when exactly one tile pulses and it is not yet turned right,
/// otherwise what is amiss.
std::string Hint(Application& app, GamePlatform&) {
    auto* controller = app.GetEngine().Scenes().FindObjectOfType<GameplayController>();
    auto* level = app.GetEngine().Scenes().FindObjectOfType<LevelView>();
    if (!controller || !controller->levelModel() || !level) return "no level";
    std::vector<int> pulsing;
    for (const auto& [id, tile] : level->tiles)
        if (tile->hintSequence.IsActive()) pulsing.push_back(id);
    if (pulsing.empty()) return "none";
    if (pulsing.size() > 1) return std::to_string(pulsing.size()) + " tiles pulse";
    const TileModel* tile = controller->levelModel()->GetTileById(pulsing[0]);
    if (!tile) return "pulsing an unknown tile";
    return tile->IsProperlyRotated() ? "pulsing a right tile" : "wrong tile";
}

int Loads(const std::string& log, const std::string& level) {
    int count = 0;
    const std::string line = "[Gameplay] Loading level " + level + "\n";
    for (auto at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++count;
    return count;
}

// One level through the display: the settings opened from the tab, a turn and a restart, a hint bought once
// and switched off and on again for free, the win with its continue prompt and the result window, the next
// level; then the balance and the won level in the store.
TEST(HudEndToEnd, ALevelIsPlayedFromRestartToTheNextLevel) {
    const GameRun run = Play(
        "wait-idle\nwait-seconds 0.5\ndump start\nprobe coins-start\n"
        "tap-object Buttons/Settings\nwait-idle\ndump settings\ntap-object SettingsWindow/Close\nwait-idle\n"
        "tap-tile 0\ntap-object RestartButton\nwait-idle\nwait-seconds 0.5\ndump restarted\n"
        "tap-object HintsButton\nwait-idle\ndump hint-on\nprobe coins-on\nprobe hint-on\n"
        "tap-object HintsButton\nwait-idle\ndump hint-off\nprobe coins-off\nprobe hint-off\n"
        "tap-object HintsButton\nwait-idle\nprobe coins-again\nprobe hint-again\n"
        "solve-level\nwait-won\ndump won\n"
        "tap-object GameplayContinueButton\nwait 2\ndump opened\nwait-idle\ndump settled\n"
        "tap-object ResultWindow/ContinueVariant/Continue\nwait-idle\nwait-seconds 1.5\ndump next\n"
        "probe coins-next\nquit\n",
        {{"coins-start", Coins},
         {"coins-on", Coins},
         {"hint-on", Hint},
         {"coins-off", Coins},
         {"hint-off", Hint},
         {"coins-again", Coins},
         {"hint-again", Hint},
         {"coins-next", Coins}});
    ASSERT_EQ(run.exit, 0) << run.log;
    ASSERT_EQ(run.dumps.size(), 9u) << run.log;

    for (const char* name : {"start", "restarted"}) {
        SCOPED_TRACE(name);
        const Json& d = run.dumps.at(name);
        EXPECT_EQ(TextOf(d, "GameplayUI/TopRow/LevelNumber"), "1-21");
        EXPECT_EQ(StarsShown(d), "0/1") << "one star, not lit yet";
        EXPECT_TRUE(Seen(d, "Buttons/RestartButton"));
        EXPECT_EQ(TextOf(d, "HintsButton/Plate/Price/Amount"), std::to_string(kHintPrice));
        EXPECT_FALSE(Seen(d, "HintsButton/Plate/Active/Strip"));
        EXPECT_EQ(TextOf(d, "TopRow/Currency/Amount"), std::to_string(kStartCoins));
        EXPECT_FALSE(Seen(d, "ContinuePrompt/Prompt"));
    }
    EXPECT_EQ(run.probes.at("coins-start"), std::to_string(kStartCoins));
    // The gameplay tab has no top bar: its own gear in the button band opens the settings.
    EXPECT_TRUE(Seen(run.dumps.at("start"), "Buttons/Settings/Icon"));
    EXPECT_EQ(Count(run.dumps.at("settings"), "Windows/SettingsWindow"), 1);
    EXPECT_EQ(Count(run.dumps.at("restarted"), "Windows/SettingsWindow"), 0) << "closed again";
    EXPECT_EQ(Loads(run.log, "1-21"), 2) << "the restart loads the level again\n" << run.log;

    // Bought once; off and on again in the same level is free.
    const std::string afterHint = std::to_string(kStartCoins - kHintPrice);
    EXPECT_EQ(run.probes.at("coins-on"), afterHint);
    EXPECT_EQ(run.probes.at("hint-on"), "wrong tile");
    EXPECT_TRUE(Seen(run.dumps.at("hint-on"), "HintsButton/Plate/Active/Strip"));
    EXPECT_EQ(TextOf(run.dumps.at("hint-on"), "HintsButton/Plate/Price/Amount"), "") << "paid: no price";
    EXPECT_EQ(TextOf(run.dumps.at("hint-on"), "TopRow/Currency/Amount"), afterHint);
    EXPECT_EQ(run.probes.at("coins-off"), afterHint);
    EXPECT_EQ(run.probes.at("hint-off"), "none");
    EXPECT_FALSE(Seen(run.dumps.at("hint-off"), "HintsButton/Plate/Active/Strip"));
    EXPECT_EQ(run.probes.at("coins-again"), afterHint);
    EXPECT_EQ(run.probes.at("hint-again"), "wrong tile");

    const Json& won = run.dumps.at("won");
    EXPECT_EQ(TextOf(won, "ContinuePrompt/Prompt/Text"), "Tap to continue");
    EXPECT_EQ(StarsShown(won), "1/1") << "the solution lights the star";
    EXPECT_EQ(Count(won, "Windows/ResultWindow"), 0);
    EXPECT_EQ(Count(run.dumps.at("opened"), "Windows/ResultWindow"), 1) << "the prompt opens the window";
    const Json& settled = run.dumps.at("settled");
    EXPECT_EQ(Count(settled, "Windows/ResultWindow"), 1);
    EXPECT_TRUE(Seen(settled, "ResultWindow/ContinueVariant/Continue")) << "every star won";
    EXPECT_EQ(TextOf(settled, "ResultWindow/Currency/Amount"), "+" + std::to_string(kStarReward));

    const std::string balance = std::to_string(kStartCoins - kHintPrice + kStarReward);
    const Json& next = run.dumps.at("next");
    EXPECT_EQ(TextOf(next, "GameplayUI/TopRow/LevelNumber"), "1-22");
    EXPECT_EQ(StarsShown(next), "0/1");
    EXPECT_EQ(Count(next, "Windows/ResultWindow"), 0);
    EXPECT_FALSE(Seen(next, "ContinuePrompt/Prompt"));
    EXPECT_TRUE(Seen(next, "Buttons/RestartButton"));
    EXPECT_EQ(TextOf(next, "HintsButton/Plate/Price/Amount"), "150") << "the ladder's next price";
    EXPECT_EQ(TextOf(next, "TopRow/Currency/Amount"), balance);
    EXPECT_EQ(run.probes.at("coins-next"), balance);

    PreferencesStore store(run.data / kPreferencesFileName);
    EXPECT_EQ(store.GetInt(EconomyModel::kCurrencyKey, -1), kStartCoins - kHintPrice + kStarReward);
    const Json save = Json::parse(store.GetString("LevelPacks.Save", "{}"));
    ASSERT_TRUE(save.contains("packs")) << save.dump();
    const Json& levels = save["packs"][0]["levels"];
    ASSERT_GT(levels.size(), static_cast<size_t>(kLevelsDone)) << save.dump();
    EXPECT_EQ(levels[kLevelsDone]["stars"].get<int>(), 1) << save.dump();
    EXPECT_EQ(levels[kLevelsDone]["rewardStarsClaimed"].get<int>(), 1) << save.dump();
    EXPECT_EQ(levels[kLevelsDone - 1]["stars"].get<int>(), 0) << "the levels before stay as they were";
}

// A restart pressed during the win flash (the winning move made, its tiles still scaling) loads the
// level again in a fresh scene, and the old tiles' flash ends with them; the win still counts: it is
// saved and paid once, and its result window opens.
TEST(HudEndToEnd, ARestartDuringTheWinFlashKeepsTheWin) {
    const GameRun run = Play(
        "wait-idle\nsolve-level\ntap-object RestartButton\nwait-idle\nwait-seconds 1\ndump after\nprobe "
        "coins\nquit\n",
        {{"coins", Coins}});
    ASSERT_EQ(run.exit, 0) << run.log;
    ASSERT_EQ(run.dumps.size(), 1u) << run.log;
    EXPECT_EQ(Loads(run.log, "1-21"), 2) << run.log;
    const Json& after = run.dumps.at("after");
    EXPECT_EQ(TextOf(after, "GameplayUI/TopRow/LevelNumber"), "1-21");
    EXPECT_EQ(Count(after, "Windows/ResultWindow"), 1);
    EXPECT_EQ(run.probes.at("coins"), std::to_string(kStartCoins + kStarReward));
    PreferencesStore store(run.data / kPreferencesFileName);
    EXPECT_EQ(store.GetInt(EconomyModel::kCurrencyKey, -1), kStartCoins + kStarReward);
    const Json save = Json::parse(store.GetString("LevelPacks.Save", "{}"));
    ASSERT_GT(save["packs"][0]["levels"].size(), static_cast<size_t>(kLevelsDone)) << save.dump();
    EXPECT_EQ(save["packs"][0]["levels"][kLevelsDone]["stars"].get<int>(), 1) << save.dump();
}

}  // namespace
}  // namespace vora
