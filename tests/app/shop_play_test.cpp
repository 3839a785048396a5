// The shop tab played through the game on a pinned local clock: free currency claimed and its
// countdown, the daily spin opened from the shop ("DailySpinClick" recorded) and its countdown to
// local midnight once paid, the markers on the offers and on the shop's toggle coming and going, and
// the pictures of the shop with both offers ready and with both counting down.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "app/game_boot.hpp"
#include "app/wiring_tool.hpp"
#include "economy/currency/economy_model.hpp"
#include "economy/spin/spin_model.hpp"
#include "economy/spin/spin_window.hpp"
#include "engine/core/log.hpp"
#include "engine/di/context.hpp"
#include "engine/platform/local_clock.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/render/golden_image.hpp"
#include "engine/render/image.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "support/game_run.hpp"
#include "support/packs_save.hpp"
#include "support/run_process.hpp"
#include "support/shipped_languages.hpp"
#include "support/spin_steps.hpp"
#include "ui/windows/window_model.hpp"

namespace vora {
namespace {

namespace fs = std::filesystem;

/// 15 January 2027, 10:00 local time.
constexpr int64_t kPinnedNow = ILocalClock::kUnixEpochFileTime + int64_t{1'800'007'200} * 10'000'000;

struct ShopRun {
    int exit = -1;
    std::string log;
    std::string events;
    std::map<std::string, Json> dumps;
    std::map<std::string, std::string> answers;
};

fs::path RunDir(const std::string& name) {
    return testing::TestScratch("shop_play_test") / name;
}

/// Plays `script` on a fresh data folder past the tutorials, with free currency and the daily spin
/// ready, on the pinned clock, in `language`.
ShopRun Play(const std::string& name, const std::string& script, const std::string& language = "en") {
    const fs::path dir = RunDir(name);
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    {
        PreferencesStore store(dir / "data" / kPreferencesFileName);
        store.SetString("LevelPacks.Save", testing::SaveWithLevelsDone(8));
        store.SetInt(SpinModel::kIsNewKey, 0);
        // Not the first run, and the last claim long ago: the free currency is ready.
        store.SetInt(EconomyModel::kIsNewKey, 0);
    }
    const testing::DumpingScript dumping = testing::WithDumps(script, dir);
    std::ofstream(dir / "run.script") << dumping.text;
    ShopRun run;
    ScopedLogCapture log;
    ManualLocalClock clock(kPinnedNow);
    Application app(testing::HeadlessGameOptions(dir / "data", dir / "run.script"));
    GamePlatform platform;
    platform.localClock = &clock;
    platform.options.language = testing::DeviceLanguageFor(language, testing::ShippedLanguages());
    InstallGame(app, platform);
    testing::RegisterSpinSteps(app);
    testing::RegisterStep(app, "later", [&clock] { clock.AdvanceSeconds(3601); });
    const testing::GameProbe coins = [](Application& a, GamePlatform&) {
        Injector* injector = testing::GameInjector(a);
        return injector ? std::to_string(injector->Get<EconomyModel>().CurrencyAmount()) : std::string();
    };
    const std::map<std::string, testing::GameProbe> probes = {
        {"coins", coins},
        {"coins-after", coins},
        {"spin", [](Application& a, GamePlatform&) {
             auto* window = a.GetEngine().Scenes().FindObjectOfType<SpinWindow>();
             return std::string(window && window->Object().ActiveInHierarchy() ? "open" : "closed");
         }}};
    testing::RegisterProbes(app, platform, probes, run.answers);
    run.exit = app.Run();
    for (const LogEntry& entry : log.Entries()) run.log += entry.message + "\n";
    run.dumps = testing::ReadDumps(dumping, dir);
    if (fs::exists(dir / "data" / "analytics" / "events.jsonl"))
        run.events = testing::Slurp(dir / "data" / "analytics" / "events.jsonl");
    return run;
}

bool MarkerSeen(const Json& dump, const std::string& on) {
    return testing::dump::Seen(dump, on + "/Notification/Dot");
}

// A day in the shop on the pinned date: the markers call, free currency and the daily spin are
// claimed and the markers go, the puzzle of the day is played from the shop's button and won; then
// `vora analytics`, another process, reads what the day recorded back from the data folder.
TEST(ShopPlay, ADayOfTheShopAndThePuzzleOfTheDayReadsBackWithVoraAnalytics) {
    const ShopRun run = Play("day",
                             "wait-idle\n"
                             "tap-object Toggle.Marketplace\nwait-idle\ndump ready\n"
                             "tap-object MarketplaceScreen/FreeReward\nwait-idle\n"
                             "tap-object MarketplaceScreen/DailySpin\nwait-idle\nwait-stopped\nhide-spin\n"
                             "wait-idle\nwait-seconds 1.5\ndump claimed\n"
                             "probe coins\n"
                             "tap-object DailyPuzzleShop\nwait-idle\nsolve-level\nwait-idle\n"
                             "probe coins-after\nquit\n");
    ASSERT_EQ(run.exit, 0) << run.log;
    ASSERT_EQ(run.dumps.size(), 2u) << run.log;
    EXPECT_TRUE(MarkerSeen(run.dumps.at("ready"), "Toggle.Marketplace/Icon"));
    EXPECT_TRUE(MarkerSeen(run.dumps.at("ready"), "MarketplaceScreen/DailySpin"));
    EXPECT_FALSE(MarkerSeen(run.dumps.at("claimed"), "Toggle.Marketplace/Icon"));
    EXPECT_FALSE(MarkerSeen(run.dumps.at("claimed"), "MarketplaceScreen/FreeReward"));
    ASSERT_TRUE(run.answers.count("coins") && run.answers.count("coins-after")) << run.log;
    EXPECT_EQ(std::stoll(run.answers.at("coins-after")) - std::stoll(run.answers.at("coins")), 100)
        << "the puzzle of the day pays its prize once";

    const fs::path data = RunDir("day") / "data";
    const testing::ProcessResult printed = testing::RunProcess(
        std::string(VORA_GAME_BINARY) + " analytics --data-dir " + data.string(), RunDir("day"));
    ASSERT_EQ(printed.exit, 0) << printed.err;
    for (const char* line : {"AppStart", R"(TabChange from="Gameplay" to="Marketplace")", "DailySpinClick",
                             R"(Ad_Rewarded_Offered window="Spin Reward Window")",
                             "LevelStart packID=1000000", "LevelEnd packID=1000000"})
        EXPECT_NE(printed.out.find(line), std::string::npos) << line << "\nin:\n" << printed.out;
}

TEST(ShopPlay, FreeCurrencyAndTheDailySpinAreClaimedFromTheShopAndCountDown) {
    const ShopRun run = Play("claims",
                             "wait-idle\n"
                             "dump packs\n"
                             "tap-object Toggle.Marketplace\n"
                             "wait-idle\n"
                             "dump ready\n"
                             "wait-seconds 2\n"
                             "dump seen\n"
                             "tap-object MarketplaceScreen/FreeReward\n"
                             "wait-idle\n"
                             "dump claimed\n"
                             "tap-object MarketplaceScreen/FreeReward\n"  // counting down: no second payment
                             "wait-idle\n"
                             "probe coins\n"
                             "tap-object MarketplaceScreen/DailySpin\n"
                             "wait-idle\n"
                             "probe spin\n"
                             "wait-stopped\n"
                             "hide-spin\n"
                             "wait-idle\n"
                             "wait-seconds 1.5\n"
                             "dump counting\n"
                             "later\n"
                             "wait-seconds 0.2\n"
                             "dump later\n"
                             "quit\n");
    ASSERT_EQ(run.exit, 0) << run.log;
    ASSERT_EQ(run.dumps.size(), 6u) << run.log;
    const Json& packs = run.dumps.at("packs");
    const Json& ready = run.dumps.at("ready");
    const Json& seen = run.dumps.at("seen");
    const Json& claimed = run.dumps.at("claimed");
    const Json& counting = run.dumps.at("counting");
    const Json& later = run.dumps.at("later");

    // From the packs tab the shop's toggle tells that something waits there.
    EXPECT_TRUE(MarkerSeen(packs, "Toggle.Marketplace/Icon"));
    // In the shop both offers are ready: their label and icon show, no countdown.
    EXPECT_TRUE(MarkerSeen(ready, "MarketplaceScreen/FreeReward"));
    EXPECT_TRUE(MarkerSeen(ready, "MarketplaceScreen/DailySpin"));
    EXPECT_EQ(testing::dump::TextOf(ready, "FreeReward/Body/Amount"), "x100");
    EXPECT_TRUE(testing::dump::Seen(ready, "FreeReward/Plate/Icon"));
    EXPECT_EQ(testing::dump::TextOf(ready, "FreeReward/Plate/Time"), "");
    EXPECT_EQ(testing::dump::TextOf(ready, "DailySpin/Plate/Label"), "Spin");

    // Seen, the offers' markers go a second later; the toggle's stays while the offers wait.
    EXPECT_FALSE(MarkerSeen(seen, "MarketplaceScreen/FreeReward"));
    EXPECT_FALSE(MarkerSeen(seen, "MarketplaceScreen/DailySpin"));
    EXPECT_TRUE(MarkerSeen(seen, "Toggle.Marketplace/Icon"));

    // A claim pays at once and starts the full wait, pinned by the clock; a press while it counts
    // down pays nothing.
    EXPECT_EQ(run.answers.at("coins"), "100");
    EXPECT_EQ(testing::dump::TextOf(claimed, "FreeReward/Plate/Time"), "1h 0m 0s ");
    EXPECT_FALSE(testing::dump::Seen(claimed, "FreeReward/Plate/Icon"));
    // The spin window opened from the shop and was recorded.
    EXPECT_EQ(run.answers.at("spin"), "open");
    EXPECT_NE(run.events.find("\"DailySpinClick\""), std::string::npos) << run.events;
    // Paid today: the next spin at local midnight, 14 hours on; the markers have gone, the toggle's too.
    EXPECT_EQ(testing::dump::TextOf(counting, "DailySpin/Plate/Time"), "14h 0m 0s ");
    EXPECT_EQ(testing::dump::TextOf(counting, "DailySpin/Plate/Label"), "");
    EXPECT_FALSE(MarkerSeen(counting, "MarketplaceScreen/FreeReward"));
    EXPECT_FALSE(MarkerSeen(counting, "MarketplaceScreen/DailySpin"));
    EXPECT_FALSE(MarkerSeen(counting, "Toggle.Marketplace/Icon"));
    // An hour (and a second) on the free currency is ready again and its marker and the toggle's are back.
    EXPECT_TRUE(testing::dump::Seen(later, "FreeReward/Plate/Icon"));
    EXPECT_EQ(testing::dump::TextOf(later, "FreeReward/Plate/Time"), "");
    EXPECT_TRUE(MarkerSeen(later, "Toggle.Marketplace/Icon"));
    EXPECT_EQ(testing::dump::TextOf(later, "DailySpin/Plate/Time"), "12h 59m 59s ");
}

TEST(ShopPlay, TheFirstAffordableSkinIsMarkedUntilItWasSeen) {
    // With no coins the free "symbols" skin is the colours' first affordable one.
    const ShopRun run = Play("skins",
                             "wait-idle\n"
                             "dump packs\n"
                             "tap-object Toggle.Skins\n"
                             "wait-idle\n"
                             "dump skins\n"
                             "wait-seconds 2\n"
                             "dump seen\n"
                             "quit\n");
    ASSERT_EQ(run.exit, 0) << run.log;
    ASSERT_EQ(run.dumps.size(), 3u) << run.log;
    EXPECT_TRUE(MarkerSeen(run.dumps.at("packs"), "Toggle.Skins/Icon"));
    const Json& skins = run.dumps.at("skins");
    EXPECT_TRUE(MarkerSeen(skins, "Skin.symbols"));
    for (const char* dearer : {"Skin.neon", "Skin.pastel", "Skin.ocean", "Skin.ember", "Skin.default"})
        EXPECT_FALSE(MarkerSeen(skins, dearer)) << dearer;
    // Seen once: no skin marker again, on this run or the next.
    EXPECT_FALSE(MarkerSeen(run.dumps.at("seen"), "Skin.symbols"));
    EXPECT_FALSE(MarkerSeen(run.dumps.at("seen"), "Toggle.Skins/Icon"));
    PreferencesStore store(RunDir("skins") / "data" / kPreferencesFileName);
    EXPECT_TRUE(store.GetInt("TabNotifications.SkinNotified", 0) != 0);
}

/// The shop with both offers ready (their markers on) and with both counting down, in a language of
/// each script direction and of the CJK faces.
class ShopPictures : public ::testing::TestWithParam<std::string> {};

TEST_P(ShopPictures, ShowTheOffersReadyAndCountingDown) {
    const std::string language = GetParam();
    const fs::path dir = RunDir("pictures_" + language);
    const ShopRun run = Play("pictures_" + language,
                             "wait-idle\n"
                             "tap-object Toggle.Marketplace\n"
                             "wait-idle\n"
                             "screenshot " +
                                 (dir / "ready.png").string() +
                                 "\n"
                                 "tap-object MarketplaceScreen/FreeReward\n"
                                 "wait-idle\n"
                                 "tap-object MarketplaceScreen/DailySpin\n"
                                 "wait-stopped\n"
                                 "hide-spin\n"
                                 "wait-idle\n"
                                 "wait-seconds 1.5\n"
                                 "screenshot " +
                                 (dir / "counting.png").string() +
                                 "\n"
                                 "quit\n",
                             language);
    ASSERT_EQ(run.exit, 0) << run.log;
    for (const char* picture : {"ready", "counting"}) {
        const std::string golden = std::string("shop_") + picture + "_" + language + ".png";
        // Text edges and the software rasteriser may differ by a shade on other machines.
        const GoldenResult result =
            CompareWithGolden(Image::LoadPng(dir / (std::string(picture) + ".png")),
                              fs::path(VORA_SOURCE_DIR) / "tests/app/golden" / golden, {8, 0.002});
        EXPECT_TRUE(result.passed) << golden << ": " << result.message;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShopPictures, ::testing::Values("en", "ar", "ja"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace vora
