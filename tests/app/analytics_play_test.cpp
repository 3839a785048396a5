// The analytics events as the game logs them: the real context with every module plays a level past
// the tutorials (hints on and off, the settings window, the win and its result window, the next level
// and its hint the player cannot pay for, the pack list), asks for a rewarded advertisement and a
// link button's press, meets the back-to-game notice, buys a skin, answers the rater and takes a
// level spin, and the events are read back from the data folder's event store, where the
// engine back end recorded them. `vora analytics` then prints them from another process.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/game_boot.hpp"
#include "economy/currency/economy_model.hpp"
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/analytics_event_store.hpp"
#include "engine/platform/notification_driver.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "services/ads/ad_signals.hpp"
#include "services/ads/iads_model.hpp"
#include "services/analytics/engine_analytics_service.hpp"
#include "support/game_run.hpp"
#include "support/packs_save.hpp"
#include "support/run_process.hpp"
#include "ui/utils/url_button.hpp"

namespace vora {
namespace {

constexpr const char* kLink = "https://example.org/vora?from=settings";

struct Played {
    int exit = -1;
    std::string log;
    std::filesystem::path data;
};

// Plays `script` headless from 1-9 (the tutorials won) with `coins`, with five steps of its own:
// "click-reminder" clicks the reminder 203 on the recording driver, "rewarded-ad" asks the ads model
// for a rewarded placement, "interstitial-ad" sends an interstitial's start and end as a provider
// would, "press-link" presses a link button, "earn-300" adds 300 coins to the balance (the price of a
// skin).
Played Play(const std::string& script, int coins, int levelsDone = 8) {
    const auto dir = testing::TestScratch("analytics_play_test");
    Played played;
    played.data = dir / "data";
    std::filesystem::remove_all(played.data);
    std::filesystem::create_directories(played.data);
    {
        PreferencesStore store(played.data / kPreferencesFileName);
        store.SetString("LevelPacks.Save", testing::SaveWithLevelsDone(levelsDone));
        store.SetInt(EconomyModel::kCurrencyKey, coins);
    }
    const auto file = dir / "tour.script";
    std::ofstream(file) << script;
    ScopedLogCapture log;
    ApplicationOptions options = testing::HeadlessGameOptions(played.data, file);
    options.linkDriver = "null";
    Application app(options);
    GamePlatform platform;
    platform.options.notificationDriver = "recording";
    InstallGame(app, platform);
    testing::RegisterStep(app, "click-reminder", [&platform] {
        static_cast<RecordingNotificationDriver&>(*platform.notifications).Click(203);
    });
    testing::RegisterStep(app, "rewarded-ad", [&platform] {
        platform.navigation.injector()->Get<IAdsModel>().TryShowAd(AdPlacement::DoubleSpin);
    });
    testing::RegisterStep(app, "interstitial-ad", [&platform] {
        Injector& injector = *platform.navigation.injector();
        injector.Get<AdShownSignal>().Dispatch(AdShowData{AdPlacement::Focus, "test"});
        injector.Get<AdCompleteSignal>().Dispatch(
            AdResultData(AdPlacement::Focus, AdResult::Skipped, "test"));
        // A banner is no full-screen advertisement: neither its start nor its end is an event.
        injector.Get<AdShownSignal>().Dispatch(AdShowData{AdPlacement::Banner, "test"});
        injector.Get<AdCompleteSignal>().Dispatch(
            AdResultData(AdPlacement::Banner, AdResult::Finished, "test"));
    });
    testing::RegisterStep(app, "earn-300", [&platform] {
        platform.navigation.injector()->Get<EconomyModel>().AddCurrency(300);
    });
    testing::RegisterStep(app, "press-link", [&app] {
        auto& button = app.GetEngine().Scenes().CreateObject("LinkButton").AddComponent<UrlButton>();
        button.SetUrl(kLink);
        button.OnClick.Dispatch();
    });
    played.exit = app.Run();
    for (const LogEntry& entry : log.Entries()) played.log += entry.message + "\n";
    return played;
}

// 1-9 with enough for one hint: on and off again, the settings, the win, the result window, 1-10
// whose hint is not affordable, the pack list, the advertisements and a link.
const char* const kTour =
    "wait-idle\n"
    "tap-object HintsButton\nwait-idle\n"
    "tap-object HintsButton\nwait-idle\n"
    "tap-object Buttons/Settings\nwait-idle\ntap-object SettingsWindow/Close\nwait-idle\n"
    "solve-level\nwait-idle\n"
    "tap-object ContinueVariant/Continue\nwait-idle\n"
    "tap-object HintsButton\nwait-idle\ntap-object NoCurrencyWindow/Close\nwait-idle\n"
    "tap-object Toggle.LevelPacks\nwait-idle\n"
    "rewarded-ad\nwait 2\n"
    "interstitial-ad\n"
    "press-link\nwait 2\n";

// After kTour: the back-to-game notice over the pack list (closed) and over the skins tab, where a
// skin is bought (the notice's button takes the player back to the level), the rater window
// declined with the back key (its close button's press) and then rated, the win of 1-10 whose result
// window offers the level spin, spun to its stop, and a click on the reminder 203.
const char* const kTourGoesOn =
    "wait-seconds 3.5\ntap-object BackToGame/Close\nwait-idle\n"
    "key back\nwait-idle\n"
    "tap-object Toggle.Skins\nwait-seconds 3.5\n"
    "earn-300\ntap-object Skin.neon\nwait-idle\n"
    "tap-object Bars/BackToGame\nwait-idle\n"
    "open-window rater\nwait-idle\nkey back\nwait-idle\n"
    "open-window rater\nwait-idle\ntap-object RaterWindow/Rate\nwait-idle\n"
    "level-spin-chance 1\nsolve-level\nwait-idle\ntap-object ResultWindow/Spin\nwait-idle\n"
    "tap-object SpinWindow/Continue\nwait-idle\n"
    "click-reminder\nwait 2\n"
    "quit\n";

struct Row {
    const char* event;
    /// The parameters the event carries besides "version" and "date", in order, as JSON.
    const char* parameters;
    /// True when the engine back end skips it (recorded as "excluded").
    bool skipsEngine;
};

// "time" is checked apart (real seconds): here only its presence as a number.
const Row kRows[] = {
    {"AppStart", R"({"firebaseDependencies":true})", false},
    {"LevelStart", R"({"packID":0,"levelID":8,"music":true,"sfx":true})", true},
    {"HintsEnable", R"({"packID":0,"levelID":8})", false},
    {"HintsDisable", R"({"packID":0,"levelID":8})", false},
    // The settings and result windows ask for a promoted game (none is configured: none shows).
    {"CrossPromoTryShow", R"({"placement":"Settings"})", true},
    {"open_settings", R"({"tab":"Gameplay"})", false},
    {"LevelEnd", R"({"packID":0,"levelID":8,"totalStars":0,"stars":0,"music":true,"sfx":true,"time":0})",
     false},
    {"CrossPromoTryShow", R"({"placement":"Result"})", true},
    {"Ad_Rewarded_Offered", R"({"window":"Result Window"})", false},
    {"LevelStart", R"({"packID":0,"levelID":9,"music":true,"sfx":true})", true},
    {"HintsEnable", R"({"packID":0,"levelID":9})", false},
    {"Ad_Rewarded_Offered", R"({"window":"No Currency Window"})", false},
    {"TabChange", R"({"from":"Gameplay","to":"LevelPacks"})", true},
    {"Ad_Rewarded_Start", R"({"placement":"DoubleSpin"})", false},
    {"Ad_Rewarded_End", R"({"time":0,"placement":"DoubleSpin","reason":"Finished"})", false},
    {"Ad_Interstitial_Start", R"({"placement":"Focus"})", false},
    {"Ad_Interstitial_End", R"({"time":0,"placement":"Focus"})", false},
    {"UrlButtonClick", R"({"url":"https://example.org/vora?from=settings"})", false},
    {"BackToGameShow", R"({"tab":"LevelPacks"})", false},
    {"BackToGameClose", R"({"tab":"LevelPacks"})", false},
    {"TabChange", R"({"from":"LevelPacks","to":"Gameplay"})", true},
    {"TabChange", R"({"from":"Gameplay","to":"Skins"})", true},
    {"BackToGameShow", R"({"tab":"Skins"})", false},
    {"SkinUnlocked", R"({"skinID":"neon"})", false},
    // The new skin plays the level again in its colours.
    {"LevelStart", R"({"packID":0,"levelID":9,"music":true,"sfx":true})", true},
    {"BackToGameClick", R"({"tab":"Skins"})", false},
    {"TabChange", R"({"from":"Skins","to":"Gameplay"})", true},
    {"RaterWindowShow", "{}", false},
    {"Rate_Message", R"({"successful":false})", false},
    {"RaterWindowShow", "{}", false},
    {"Rate_Message", R"({"successful":true})", false},
    {"LevelEnd", R"({"packID":0,"levelID":9,"totalStars":0,"stars":0,"music":true,"sfx":true,"time":0})",
     false},
    {"CrossPromoTryShow", R"({"placement":"Result"})", true},
    {"Ad_Rewarded_Offered", R"({"window":"Result Window"})", false},
    {"LevelSpinClick", R"({"isFree":true})", false},
    {"Ad_Rewarded_Offered", R"({"window":"Spin Reward Window"})", false},
    {"Push_Notification", R"({"id":"2","time":"3"})", false},
};

// The stored parameters without the stamps, with "time" replaced by 0 once it is a number >= 0.
Json Comparable(const StoredAnalyticsEvent& event) {
    Json parameters = event.parameters;
    parameters.erase("version");
    parameters.erase("date");
    if (parameters.contains("time") && parameters["time"].is_number() &&
        parameters["time"].get<double>() >= 0)
        parameters["time"] = 0;
    return parameters;
}

// Pack 1's last level won: its reward window offers the double and pack 2 opens with progress; then
// pack 3's locked window offers its placement and the player buys it.
TEST(AnalyticsPlay, PackUnlocksAndThePackWindowsOffersAreRecorded) {
    const Played played = Play(
        "wait-idle\nsolve-level\nwait-idle\ntap-object Continue\nwait-idle\nwait-seconds 3\n"
        "tap-object LevelPackRewardWindow/Continue\nwait-idle\n"
        "tap-object Toggle.LevelPacks\nwait-idle\ntap-pack 2\nwait-idle\n"
        "tap-object LevelPackLockedWindow/Unlock\nwait-idle\nquit\n",
        5000, 29);
    ASSERT_EQ(played.exit, 0) << played.log;
    const AnalyticsEventLog stored = ReadAnalyticsEvents(played.data / kAnalyticsFolderName);
    std::vector<std::string> seen;
    for (const StoredAnalyticsEvent& event : stored.events)
        if (event.name == "LevelPackUnlocked" || event.name == "Ad_Rewarded_Offered")
            seen.push_back(event.name + " " + Comparable(event).dump());
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{
                        R"(Ad_Rewarded_Offered {"window":"Level Locked Window"})",
                        R"(Ad_Rewarded_Offered {"window":"Level Pack Reward"})",
                        R"(Ad_Rewarded_Offered {"window":"Result Window"})",
                        R"(LevelPackUnlocked {"packID":1,"source":"Progress"})",
                        R"(LevelPackUnlocked {"packID":2,"source":"Currency"})",
                    }))
        << played.log;
}

TEST(AnalyticsPlay, EveryBoundEventIsRecordedWithItsParametersAndExclusion) {
    // The stars of 1-9 and the hint ladder's first price (100) come from the shipped assets.
    const Played played = Play(std::string(kTour) + kTourGoesOn, 100);
    ASSERT_EQ(played.exit, 0) << played.log;
    const AnalyticsEventLog stored = ReadAnalyticsEvents(played.data / kAnalyticsFolderName);
    EXPECT_TRUE(stored.skipped.empty());
    ASSERT_EQ(stored.events.size(), std::size(kRows)) << played.log;
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        const Row& row = kRows[i];
        const StoredAnalyticsEvent& event = stored.events[i];
        SCOPED_TRACE(std::to_string(i) + " " + row.event);
        EXPECT_EQ(event.name, row.event);
        EXPECT_EQ(Comparable(event), Json::parse(row.parameters));
        ASSERT_TRUE(event.parameters.contains("version"));
        EXPECT_EQ(event.parameters["version"], "0.1");
        ASSERT_TRUE(event.parameters.contains("date") && event.parameters["date"].is_string());
        EXPECT_EQ(event.parameters["date"].get<std::string>().size(), 10u);
        EXPECT_EQ(event.excluded, row.skipsEngine
                                      ? std::vector<std::string>{EngineAnalyticsService::kServiceID}
                                      : std::vector<std::string>{});
        // The debug log writes every event, the skipped ones too.
        EXPECT_NE(played.log.find(std::string("[Analytics] Logging analytics event: ") + row.event + " { "),
                  std::string::npos);
    }
}

// `vora analytics --tail 20` on the folder the run left: the run's first and last events with their
// parameters, one a line; --event picks one name; bad numbers and folders get a clear line.
TEST(AnalyticsPlay, VoraAnalyticsPrintsTheRecordedEvents) {
    const Played played = Play(std::string(kTour) + "quit\n", 100);
    ASSERT_EQ(played.exit, 0) << played.log;
    const auto dir = played.data.parent_path();
    const std::string vora = std::string(VORA_GAME_BINARY) + " analytics --data-dir " + played.data.string();

    const auto tail = testing::RunProcess(vora + " --tail 20", dir);
    ASSERT_EQ(tail.exit, 0) << tail.err;
    EXPECT_EQ(tail.err, "");
    EXPECT_NE(tail.out.find("AppStart firebaseDependencies=true version=\"0.1\" date=\""), std::string::npos)
        << tail.out;
    EXPECT_NE(tail.out.find("LevelStart packID=0 levelID=9 music=true sfx=true version=\"0.1\""),
              std::string::npos);
    EXPECT_NE(tail.out.find("(not sent to EngineAnalytics)"), std::string::npos);
    EXPECT_NE(tail.out.find("LevelEnd packID=0 levelID=8 totalStars=0 stars=0 music=true sfx=true time="),
              std::string::npos);
    EXPECT_NE(tail.out.find("TabChange from=\"Gameplay\" to=\"LevelPacks\""), std::string::npos);

    const auto last = testing::RunProcess(vora + " --tail 2 --event LevelStart", dir);
    ASSERT_EQ(last.exit, 0) << last.err;
    EXPECT_EQ(std::count(last.out.begin(), last.out.end(), '\n'), 2) << last.out;
    EXPECT_EQ(last.out.rfind("LevelStart packID=0 levelID=8 ", 0), 0u) << last.out;

    struct Bad {
        const char* args;
        int exit;
        const char* says;
    };
    const Bad bad[] = {
        {" --tail abc", 2, "--tail: 'abc' is not a whole number of events above 0"},
        {" --tail -3", 2, "is not a whole number"},
        {" --tail 0", 2, "is not a whole number"},
        {" --tail 99999999999999999999999", 2, "is not a whole number"},
        {" --tail", 2, "vora analytics: "},
        {" --colour", 2, "vora analytics: "},
    };
    for (const Bad& b : bad) {
        const auto run = testing::RunProcess(vora + b.args, dir);
        EXPECT_EQ(run.exit, b.exit) << b.args;
        EXPECT_NE(run.err.find(b.says), std::string::npos) << b.args << ": " << run.err;
        EXPECT_EQ(run.out, "") << b.args;
    }
    const auto missing = testing::RunProcess(
        std::string(VORA_GAME_BINARY) + " analytics --data-dir " + (dir / "no-such-folder").string(), dir);
    EXPECT_EQ(missing.exit, 1);
    EXPECT_NE(missing.err.find("vora analytics: no data folder at "), std::string::npos) << missing.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "no-such-folder"));
}

// A line torn by a kill and a garbage line are skipped with a note each; the events around them
// still print, and the game's next run starts its first event on a line of its own.
TEST(AnalyticsPlay, TornAndGarbageLinesAreSkippedWithANote) {
    const auto dir = testing::TestScratch("analytics_play_test");
    const auto data = dir / "data";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data / kAnalyticsFolderName);
    std::ofstream(data / kAnalyticsFolderName / kAnalyticsEventsFileName, std::ios::binary)
        << R"({"event":"LevelStart","parameters":{"packID":0}})"
        << "\n"
        << "\x01garbage\xff\n"
        << R"({"event":"LevelEnd","parameters":{"packID":0,"le)";
    const std::string vora = std::string(VORA_GAME_BINARY) + " analytics --data-dir " + data.string();
    const auto before = testing::RunProcess(vora, dir);
    ASSERT_EQ(before.exit, 0) << before.err;
    EXPECT_EQ(before.out, "LevelStart packID=0\n");
    EXPECT_NE(before.err.find("vora analytics: skipped events.jsonl:2: not JSON"), std::string::npos)
        << before.err;
    EXPECT_NE(before.err.find("vora analytics: skipped events.jsonl:3: a torn last line"), std::string::npos)
        << before.err;
    EXPECT_EQ(before.err.find('\x01'), std::string::npos);

    const auto file = dir / "quit.script";
    std::ofstream(file) << "wait-idle\nquit\n";
    const auto run = testing::RunProcess(
        "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy timeout 120 " + std::string(VORA_GAME_BINARY) +
            " --headless --no-consent --data-dir " + data.string() + " --script " + file.string(),
        dir);
    ASSERT_EQ(run.exit, 0) << run.err;
    const AnalyticsEventLog log = ReadAnalyticsEvents(data / kAnalyticsFolderName);
    ASSERT_GE(log.events.size(), 2u);
    EXPECT_EQ(log.events[1].name, "AppStart");
    EXPECT_EQ(log.skipped.size(), 2u);
}

}  // namespace
}  // namespace vora
