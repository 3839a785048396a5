// Skins as the player meets them, through the game's own composition: the skins tab of the bottom bar,
// a skin button pressed by name, paid from the real economy and kept in the real store; the level
// comes back drawn in the bought colours, also after the game is started again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "app/game_boot.hpp"
#include "economy/currency/economy_model.hpp"
#include "economy/skins/skins_model.hpp"
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/render/golden_image.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "engine/scene/sprite_renderer.hpp"
#include "gameplay/controller/gameplay_controller.hpp"
#include "gameplay/views/color_config_provider.hpp"
#include "gameplay/views/source_tile_view.hpp"
#include "support/game_run.hpp"
#include "support/packs_save.hpp"
#include "support/run_process.hpp"

namespace vora {
namespace {

struct GameRun {
    int exit = -1;
    std::map<std::string, std::string> probes;
    std::map<std::string, Json> dumps;
    std::string log;
};

/// Where a run starts: the tutorials of pack 1 won (so the tab bar shows) and the balance; or, for a
/// relaunch, the data the run before left.
struct Start {
    int coins = 0;
    bool relaunch = false;
};

const std::filesystem::path& Scratch() {
    static const std::filesystem::path dir = testing::TestScratch("skins_play_test");
    return dir;
}

// Plays `script` headless at 540x960; "probe NAME" keeps probes[NAME]'s answer, "dump NAME" the drawn
// interface.
GameRun PlayGame(const std::string& name, const std::string& script, Start start) {
    const auto dir = Scratch();
    if (!start.relaunch) {
        std::filesystem::remove_all(dir / "data");
        std::filesystem::create_directories(dir / "data");
        PreferencesStore store(dir / "data" / kPreferencesFileName);
        store.SetString("LevelPacks.Save", testing::SaveWithLevelsDone(8));
        store.SetInt(EconomyModel::kCurrencyKey, start.coins);
    }
    const testing::DumpingScript dumping = testing::WithDumps(script, dir);
    const auto file = dir / (name + ".script");
    std::ofstream(file) << dumping.text;
    GameRun run;
    ScopedLogCapture log;
    Application app(testing::HeadlessGameOptions(dir / "data", file));
    GamePlatform platform;
    InstallGame(app, platform);
    // What the board is drawn with: the colour configuration's name, and whether the first source's
    // emitter shows that configuration's colour of its energy.
    std::map<std::string, testing::GameProbe> probes = {
        {"look",
         [](Application& a, GamePlatform&) -> std::string {
             const ColorConfig& config = ColorConfigProvider::GetColorConfig();
             auto* source = a.GetEngine().Scenes().FindObjectOfType<SourceTileView>();
             auto* controller = a.GetEngine().Scenes().FindObjectOfType<GameplayController>();
             if (!source || !controller || !controller->levelModel()) return config.name + ", no source";
             const TileModel* tile = controller->levelModel()->GetTileById(source->id);
             const int value = tile ? tile->connectionLayers()[0].value : 0;
             const bool matches = source->specialBackgroundRenderer->color == config.OnColor(value);
             const bool symbol = source->symbolRenderer &&
                                 source->symbolRenderer->Object().ActiveInHierarchy() &&
                                 source->symbolRenderer->sprite;
             return config.name + (matches ? "" : ", other colours") + (symbol ? ", symbols" : "");
         }},
        {"coins",
         [](Application&, GamePlatform& platform) {
             return std::to_string(platform.navigation.injector()->Get<EconomyModel>().CurrencyAmount());
         }},
        {"stored",
         [](Application&, GamePlatform& platform) {
             std::string error;
             const auto store = PreferencesStore::OpenReadOnly(
                 platform.navigation.injector()->Get<PreferencesStore>().File(), error);
             if (!store) return error;
             return std::to_string(store->GetInt(EconomyModel::kCurrencyKey, -1)) + " coins, " +
                    store->GetString(SkinsModel::kSaveKey);
         }},
    };
    // The same questions asked again later in a script.
    probes["look-before"] = probes["look"];
    probes["coins-again"] = probes["coins"];
    testing::RegisterProbes(app, platform, probes, run.probes);
    run.exit = app.Run();
    for (const LogEntry& entry : log.Entries()) run.log += entry.message + "\n";
    run.dumps = testing::ReadDumps(dumping, dir);
    return run;
}

int Loads(const std::string& log, const std::string& level) {
    int count = 0;
    const std::string line = "[Gameplay] Loading level " + level + "\n";
    for (auto at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++count;
    return count;
}

// What a skin's button shows: "active", "owned" or its price ("300", "free"), with "locked" beside a
// price.
std::string ButtonOf(const Json& dump, const std::string& id) {
    const std::string b = "Skin." + id + "/Plate";
    if (!testing::dump::Seen(dump, b)) return "not seen";
    std::string state;
    if (testing::dump::Seen(dump, b + "/Band/Switch"))
        state = testing::dump::Seen(dump, "Skin." + id + "/Active") ? "active" : "owned";
    else if (testing::dump::Seen(dump, b + "/Band/Free"))
        state = "free";
    else
        state = testing::dump::TextOf(dump, b + "/Band/Price/Amount");
    if (testing::dump::Seen(dump, b + "/Band/Lock")) state += " locked";
    return state;
}

// A bought skin is paid once, becomes the active one at once, and the level is played again in its
// colours; the game started again keeps both, and the tab shows it active. The tab before the purchase
// is a golden picture.
TEST(SkinsPlay, ABoughtSkinIsActiveRestartsTheLevelInItsColoursAndSurvivesARelaunch) {
    const GameRun bought = PlayGame("bought",
                                    "wait-idle\nprobe look-before\ntap-object Toggle.Skins\nwait-idle\n"
                                    "screenshot " +
                                        (Scratch() / "skins_tab.png").string() +
                                        "\ndump tab\ntap-object Skin.neon\nwait-idle\n"
                                        "dump tab-bought\nprobe coins\nprobe stored\nprobe look\n"
                                        "tap-object Skin.neon\nwait-idle\nprobe coins-again\nquit\n",
                                    {500});
    ASSERT_EQ(bought.exit, 0) << bought.log;
    EXPECT_EQ(bought.probes.at("look-before"), "default");
    const Json& tab = bought.dumps.at("tab");
    EXPECT_EQ(ButtonOf(tab, "default"), "active");
    EXPECT_EQ(ButtonOf(tab, "symbols"), "free");
    EXPECT_EQ(ButtonOf(tab, "neon"), "300 locked");
    EXPECT_EQ(ButtonOf(tab, "ember"), "500 locked");
    EXPECT_EQ(testing::dump::TextOf(tab, "SkinsCategory/Title"), "Colours");

    EXPECT_EQ(bought.probes.at("coins"), "200");
    EXPECT_EQ(bought.probes.at("stored"), R"(200 coins, {"unlockedSkins":["neon"],"activeSkins":["neon"]})");
    EXPECT_EQ(bought.probes.at("look"), "neon");
    EXPECT_EQ(Loads(bought.log, "1-9"), 2) << bought.log;
    const Json& after = bought.dumps.at("tab-bought");
    EXPECT_EQ(ButtonOf(after, "neon"), "active");
    EXPECT_EQ(ButtonOf(after, "default"), "owned");
    // Pressing the active skin again charges nothing and restarts nothing.
    EXPECT_EQ(bought.probes.at("coins-again"), "200");

    const GameRun again =
        PlayGame("relaunched", "wait-idle\nprobe look\ntap-object Toggle.Skins\nwait-idle\ndump tab\nquit\n",
                 {0, true});
    ASSERT_EQ(again.exit, 0) << again.log;
    EXPECT_EQ(again.probes.at("look"), "neon");
    EXPECT_EQ(ButtonOf(again.dumps.at("tab"), "neon"), "active");

    const auto golden = std::filesystem::path(VORA_SOURCE_DIR) / "tests/app/golden/skins_tab.png";
    const GoldenResult result =
        CompareWithGolden(Image::LoadPng(Scratch() / "skins_tab.png"), golden, GoldenTolerance{8, 0.002});
    EXPECT_TRUE(result.passed) << result.message;
}

// The colour-blind skin costs nothing: it is owned on the first press and draws a shape in every
// source.
TEST(SkinsPlay, TheSymbolsSkinDrawsAShapeInTheSources) {
    const GameRun run =
        PlayGame("symbols",
                 "wait-idle\ntap-object Toggle.Skins\nwait-idle\ntap-object Skin.symbols\nwait-idle\n"
                 "probe look\nprobe coins\nquit\n",
                 {0});
    ASSERT_EQ(run.exit, 0) << run.log;
    EXPECT_EQ(run.probes.at("look"), "symbols, symbols");
    EXPECT_EQ(run.probes.at("coins"), "0");
}

// A skin the balance does not cover opens the not-enough-currency window and changes nothing.
TEST(SkinsPlay, AnUnaffordableSkinOpensTheNotEnoughCurrencyWindow) {
    const GameRun run = PlayGame("poor",
                                 "wait-idle\ntap-object Toggle.Skins\nwait-idle\ntap-object Skin.ocean\n"
                                 "wait-idle\ndump window\nprobe coins\nprobe stored\nprobe look\nquit\n",
                                 {499});
    ASSERT_EQ(run.exit, 0) << run.log;
    EXPECT_TRUE(testing::dump::Seen(run.dumps.at("window"), "NoCurrencyWindow"));
    EXPECT_EQ(ButtonOf(run.dumps.at("window"), "ocean"), "500 locked");
    EXPECT_EQ(run.probes.at("coins"), "499");
    EXPECT_EQ(run.probes.at("stored"), R"(499 coins, {"unlockedSkins":[],"activeSkins":["default"]})");
    EXPECT_EQ(run.probes.at("look"), "default");
    EXPECT_EQ(Loads(run.log, "1-9"), 1);
}

}  // namespace
}  // namespace vora
