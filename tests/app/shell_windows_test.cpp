// The shell's small screens through the game's own composition: the loader while a level loads and
// its 3 s limit, the settings window's saved switches with reduced motion, the rater window and its
// store page, the rater's offer limits, and the layout container under a banner. Each run starts
// the real context with every module, headless, on its own data folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/game_boot.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/link_opener.hpp"
#include "engine/platform/local_clock.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/render/golden_image.hpp"
#include "engine/render/image.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/scene/canvas_group.hpp"
#include "engine/scene/rect_transform.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "progression/rater/rater_model.hpp"
#include "services/ads/ad_signals.hpp"
#include "services/audio/audio_settings_model.hpp"
#include "support/game_run.hpp"
#include "support/packs_save.hpp"
#include "ui/layout/layout_container_view.hpp"
#include "ui/loader/async_loader_signals.hpp"
#include "ui/loader/async_loader_window.hpp"
#include "ui/motion/reduced_motion_model.hpp"
#include "ui/rater/rater_views.hpp"
#include "ui/settings/settings_views.hpp"
#include "ui/windows/window_model.hpp"

namespace vora {
namespace {

/// A run of the game: its exit code, its log and its data folder (kept for reading the store).
struct GameRun {
    int exit = -1;
    std::string log;
    std::filesystem::path data;
};

/// What a test adds to the game before it runs: script steps, probes.
using GameSetup = std::function<void(Application&, GamePlatform&)>;

std::filesystem::path Dir(const std::string& name) {
    return testing::TestScratch("shell_windows_test") / name;
}

/// Plays `script` on a fresh data folder of `name` with `levelsDone` levels of pack 1 won; `keep`
/// plays on the folder an earlier run of `name` left.
GameRun Play(const std::string& name, const std::string& script, int levelsDone, const GameSetup& setup = {},
             bool keep = false, const std::string& linkDriver = "null") {
    const auto dir = Dir(name);
    if (!keep) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "data");
        if (levelsDone > 0)
            PreferencesStore(dir / "data" / kPreferencesFileName)
                .SetString("LevelPacks.Save", testing::SaveWithLevelsDone(levelsDone));
    }
    std::ofstream(dir / "run.script") << script << "quit\n";
    ApplicationOptions options = testing::HeadlessGameOptions(dir / "data", dir / "run.script");
    options.linkDriver = linkDriver;
    Application app(options);
    GamePlatform platform;
    InstallGame(app, platform);
    if (setup) setup(app, platform);
    GameRun run;
    ScopedLogCapture log;
    run.exit = app.Run();
    for (const LogEntry& entry : log.Entries()) run.log += entry.message + "\n";
    run.data = dir / "data";
    return run;
}

Injector& Game(GamePlatform& platform) {
    return *platform.navigation.injector();
}

template <class T>
int OpenWindows(GamePlatform& platform) {
    int count = 0;
    for (Window* window : Game(platform).Get<WindowModel>().Windows())
        count += dynamic_cast<T*>(window) != nullptr;
    return count;
}

int64_t Frame(Application& app) {
    return app.GetEngine().Loop().Time().frameCount;
}

// --- The loader --------------------------------------------------------------------------------

TEST(ShellLoader, ShowsWhileALevelLoadsAndIsGoneOnceTheLevelIsThere) {
    std::vector<int> open;
    const auto shot = Dir("loader_shot.png");
    const GameRun run =
        Play("loader", "wait 15\nloaders\nscreenshot " + shot.string() + "\nwait-idle\nloaders\n", 7,
             [&](Application& app, GamePlatform& platform) {
                 testing::RegisterStep(app, "loaders", [&open, &platform] {
                     open.push_back(OpenWindows<AsyncLoaderWindow>(platform));
                 });
             });
    ASSERT_EQ(run.exit, 0) << run.log;
    EXPECT_EQ(open, (std::vector<int>{1, 0}));
    // The plate with its sign over the fading board, nothing dimmed around it.
    const GoldenResult result = CompareWithGolden(
        Image::LoadPng(shot),
        std::filesystem::path(VORA_SOURCE_DIR) / "tests/app/golden/window_loader_en.png", {8, 0.002});
    EXPECT_TRUE(result.passed) << result.message;
}

TEST(ShellLoader, NeverStaysLongerThanThreeSecondsAndAnEarlierTimerSparesALaterLoader) {
    std::vector<int> open;
    // 60 frames a second. Two loaders a second apart: the first one's timer (3 s) closes both. Then
    // one hidden at once, and another a second later: the hidden one's timer leaves the other open
    // until its own 3 s.
    const std::string script =
        "wait-idle\nshow-loader\nwait 60\nshow-loader\nwait 114\nloaders\nwait 12\nloaders\n"
        "show-loader\nhide-loader\nwait 60\nshow-loader\nwait 130\nloaders\nwait 60\nloaders\n";
    const GameRun run = Play("loader_timer", script, 7, [&](Application& app, GamePlatform& platform) {
        testing::RegisterStep(app, "show-loader",
                              [&platform] { Game(platform).Get<ShowAsyncLoaderSignal>().Dispatch(); });
        testing::RegisterStep(app, "hide-loader",
                              [&platform] { Game(platform).Get<HideAsyncLoaderSignal>().Dispatch(); });
        testing::RegisterStep(
            app, "loaders", [&open, &platform] { open.push_back(OpenWindows<AsyncLoaderWindow>(platform)); });
    });
    ASSERT_EQ(run.exit, 0) << run.log;
    EXPECT_EQ(open, (std::vector<int>{2, 0, 1, 0}));
}

// --- Settings and reduced motion --------------------------------------------------------------

/// The switches the open settings window shows.
struct Switches {
    bool music = false;
    bool reducedMotion = false;
    bool operator==(const Switches&) const = default;
};

void PrintTo(const Switches& s, std::ostream* out) {
    *out << "music " << s.music << ", reduced motion " << s.reducedMotion;
}

TEST(ShellSettings, TheWindowShowsTheSavedSwitchesAndKeepsReducedMotionOverARestart) {
    std::vector<Switches> shown;
    std::vector<bool> model;
    const GameSetup setup = [&](Application& app, GamePlatform& platform) {
        testing::RegisterStep(app, "switches", [&shown, &app] {
            auto& scenes = app.GetEngine().Scenes();
            auto* music = scenes.FindObjectOfType<MusicToggle>();
            auto* motion = scenes.FindObjectOfType<ReducedMotionToggle>();
            shown.push_back({music && music->IsActive(), motion && motion->IsActive()});
        });
        // The music goes quiet for an advertisement: the saved switch stays on.
        testing::RegisterStep(
            app, "ad-mute", [&platform] { Game(platform).Get<AudioSettingsModel>().SetMusic(false, false); });
        testing::RegisterStep(app, "motion", [&model, &platform] {
            model.push_back(Game(platform).Get<ReducedMotionModel>().ReducedMotion());
        });
    };
    const std::string open =
        "wait-idle\ntap-object Toggle.LevelPacks\nwait-idle\ntap-object Settings\nwait-idle\n";
    GameRun run =
        Play("settings",
             open + "ad-mute\nswitches\nmotion\ntap-object ReducedMotion\nwait-idle\nswitches\nmotion\n", 8,
             setup);
    ASSERT_EQ(run.exit, 0) << run.log;
    EXPECT_EQ(shown, (std::vector<Switches>{{true, false}, {true, true}}));
    EXPECT_EQ(model, (std::vector<bool>{false, true}));
    EXPECT_EQ(PreferencesStore(run.data / kPreferencesFileName).GetInt(ReducedMotionModel::kKey, -1), 1);

    shown.clear();
    model.clear();
    run = Play("settings", open + "switches\nmotion\n", 8, setup, true);
    ASSERT_EQ(run.exit, 0) << run.log;
    EXPECT_EQ(shown, (std::vector<Switches>{{true, true}}));
    EXPECT_EQ(model, (std::vector<bool>{true}));
}

/// What one play of level 1-8 took: frames of a move (the tap to the end of its animation) and of
/// the win (the winning tap to the win report), the settings window's largest distance from its
/// place and stretch while it opened, and what the board ended on.
struct Motion {
    int64_t moveFrames = 0;
    int64_t winFrames = 0;
    float windowTravel = 0;
    float windowStretch = 0;
    float windowAlpha = 0;
    std::string stars;
};

Motion PlayWithMotion(bool reduced) {
    Motion motion;
    const std::string name = reduced ? "motion_reduced" : "motion_full";
    const auto dir = Dir(name);
    std::map<std::string, int64_t> marks;
    std::optional<Connection> solved;
    std::optional<Connection> won;
    std::optional<Connection> sampler;
    int64_t solvedAt = -1;
    int64_t wonAt = -1;
    const std::string script =
        "wait-idle\ntap-object Settings\nwait 30\ntap-object SettingsWindow/Close\nwait-idle\n"
        "mark a\ntap-tile 4\nwait-idle\nmark b\nsolve-level\nwait-idle\nstars\n";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
    {
        PreferencesStore store(dir / "data" / kPreferencesFileName);
        store.SetString("LevelPacks.Save", testing::SaveWithLevelsDone(7));
        if (reduced) store.SetInt(ReducedMotionModel::kKey, 1);
    }
    const GameRun run = Play(
        name, script, 0,
        [&](Application& app, GamePlatform& platform) {
            app.ScriptCommands().Register("mark", [&marks, &app](const ScriptLine& line) {
                line.ExpectArgs(1);
                return ScriptStep([&marks, &app, what = line.args[0]](ScriptContext&) {
                    marks[what] = Frame(app);
                    return StepResult::Done;
                });
            });
            testing::RegisterStep(app, "stars", [&motion, &app] {
                for (auto* star : app.GetEngine().Scenes().FindObjectsOfType<GameplayUIView>())
                    motion.stars += star->gameplayWon ? "won" : "playing";
            });
            sampler = app.AddFrameHook(FramePhase::LateUpdate, [&] {
                Injector* injector = platform.navigation.injector();
                if (!injector) return;
                if (!solved) {
                    solved = injector->Get<GameplaySolvedSignal>().AddListener(
                        [&](const GameplayWinData&) { solvedAt = Frame(app); });
                    won = injector->Get<GameplayWonSignal>().AddListener(
                        [&](const GameplayWinData&) { wonAt = Frame(app); });
                }
                for (Window* window : injector->Get<WindowModel>().Windows()) {
                    if (!dynamic_cast<SettingsWindow*>(window)) continue;
                    const RectTransform* rect = window->GetRectTransform();
                    motion.windowTravel = std::max(motion.windowTravel, std::abs(rect->LocalPosition().y));
                    motion.windowStretch =
                        std::max(motion.windowStretch, std::abs(rect->LocalScale().y - 1.0f));
                    if (CanvasGroup* group = window->GetCanvasGroup())
                        motion.windowAlpha = std::max(motion.windowAlpha, group->alpha);
                }
            });
        },
        true);
    EXPECT_EQ(run.exit, 0) << run.log;
    motion.moveFrames = marks["b"] - marks["a"];
    motion.winFrames = wonAt - solvedAt;
    return motion;
}

TEST(ReducedMotion, AMoveAndAWinTakeFewerFramesAndWindowsFadeInPlace) {
    const Motion full = PlayWithMotion(false);
    const Motion reduced = PlayWithMotion(true);
    // Frames are printed so a change of the animations shows in the log.
    std::printf("move: %lld frames full, %lld reduced; win: %lld full, %lld reduced\n",
                static_cast<long long>(full.moveFrames), static_cast<long long>(reduced.moveFrames),
                static_cast<long long>(full.winFrames), static_cast<long long>(reduced.winFrames));
    EXPECT_LT(reduced.moveFrames, full.moveFrames);
    EXPECT_LT(reduced.winFrames, full.winFrames);
    // A move still takes its frames (the colours fade along the path); the win may come in the
    // frame of the winning touch, its flash fading on while the result window waits.
    EXPECT_GT(reduced.moveFrames, 0);
    EXPECT_GE(reduced.winFrames, 0);
    // The same end: the level won in both.
    EXPECT_EQ(full.stars, "won");
    EXPECT_EQ(reduced.stars, full.stars);
    // The settings window slides and stretches with full motion; reduced, it only fades in.
    EXPECT_GT(full.windowTravel, 100.0f);
    EXPECT_GT(full.windowStretch, 0.1f);
    EXPECT_EQ(reduced.windowTravel, 0.0f);
    EXPECT_EQ(reduced.windowStretch, 0.0f);
    EXPECT_EQ(reduced.windowAlpha, 1.0f);
}

// --- The rater ---------------------------------------------------------------------------------

/// A link opener that can open nothing (no browser, no opener program).
class RefusingLinkOpener final : public LinkOpener {
public:
    std::string_view DriverName() const override { return "refusing"; }
    bool Open(std::string_view) override {
        Log::Error("[Platform] Could not open the link.");
        return false;
    }
};

struct RaterCase {
    const char* name;
    const char* button;   // what the player presses in the rater window
    bool pageOpens;       // the link opener opens the page
    bool rated;           // "Rater.RateClicked" afterwards
    const char* logLine;  // a line the log must hold, empty for none
};

void PrintTo(const RaterCase& c, std::ostream* out) {
    *out << c.name;
}

class ShellRater : public ::testing::TestWithParam<RaterCase> {};

TEST_P(ShellRater, TheRaterWindowFromTheSettingsRateOrCloses) {
    const RaterCase& c = GetParam();
    RefusingLinkOpener refusing;
    std::vector<std::string> opened{"(not read)"};
    std::vector<int> open;
    const std::string script =
        "wait-idle\ntap-object Toggle.LevelPacks\nwait-idle\ntap-object Settings\nwait-idle\n"
        "refuse\ntap-object SettingsWindow/Rate\nwait-idle\nraters\ntap-object RaterWindow/" +
        std::string(c.button) + "\nwait-idle\nraters\nlinks\n";
    const GameRun run =
        Play(std::string("rater_") + c.name, script, 8, [&](Application& app, GamePlatform& platform) {
            testing::RegisterStep(app, "links", [&opened, &app] {
                if (auto* links = dynamic_cast<NullLinkOpener*>(&app.Links())) opened = links->Opened();
            });
            testing::RegisterStep(app, "refuse", [&] {
                if (!c.pageOpens)
                    dynamic_cast<AndroidRaterService&>(Game(platform).Get<IRaterService>()).linkOpener =
                        &refusing;
            });
            testing::RegisterStep(app, "raters",
                                  [&open, &platform] { open.push_back(OpenWindows<RaterWindow>(platform)); });
        });
    ASSERT_EQ(run.exit, 0) << run.log;
    EXPECT_EQ(open, (std::vector<int>{1, 0}));
    const bool rateButton = std::string(c.button) == "Rate";
    EXPECT_EQ(opened,
              rateButton && c.pageOpens
                  ? std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.vora.game"}
                  : std::vector<std::string>{});
    EXPECT_EQ(PreferencesStore(run.data / kPreferencesFileName).GetInt(RaterModel::kRateClickedKey, 0),
              c.rated);
    if (*c.logLine) {
        EXPECT_NE(run.log.find(c.logLine), std::string::npos) << run.log;
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, ShellRater,
                         ::testing::Values(RaterCase{"rate", "Rate", true, true, ""},
                                           // Still rated: the player did what was asked.
                                           RaterCase{
                                               "rate_page_refused", "Rate", false, true,
                                               "[Rater] The store page https://play.google.com/store/apps/"
                                               "details?id=com.vora.game could not be opened."},
                                           RaterCase{"close", "Close", true, false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShellRaterOffer, OnceADayAtMostMaxTryCountTimesAfterEnoughLevelsAndNeverOnceRated) {
    std::vector<std::string> steps;
    ManualLocalClock clock(ILocalClock::kUnixEpochFileTime);  // 1 January 1970, day 1
    const auto day = [](int n) { return ILocalClock::kUnixEpochFileTime + int64_t{n} * 86'400 * 10'000'000; };
    const GameRun run =
        Play("rater_offer", "wait-idle\noffers\n", 8, [&](Application& app, GamePlatform& platform) {
            testing::RegisterStep(app, "offers", [&] {
                RaterModel& rater = Game(platform).Get<RaterModel>();
                rater.localClock = &clock;
                auto offer = [&](const char* what) {
                    const bool shown = rater.TryShowRater();
                    steps.push_back(std::string(what) + (shown ? " offered" : " not offered") + ", windows " +
                                    std::to_string(OpenWindows<RaterWindow>(platform)));
                    Game(platform).Get<WindowModel>().Hide<RaterWindow>();
                };
                rater.raterConfig->minLevelsCompleted = 9;
                offer("8 of 9 levels");
                rater.raterConfig->minLevelsCompleted = 8;
                offer("8 of 8 levels");
                offer("the same day");
                clock.Set(day(1));
                offer("the next day");
                clock.Set(day(366));  // 2 January 1971: the day of the year of the last offer
                offer("that day a year later");
                clock.Set(day(367));
                offer("the day after");
                clock.Set(day(400));
                offer("after three offers");
                rater.raterConfig->maxTryCount = 5;
                rater.RateClicked();
                clock.Set(day(500));
                offer("once rated");
            });
        });
    ASSERT_EQ(run.exit, 0) << run.log;
    EXPECT_EQ(steps, (std::vector<std::string>{
                         "8 of 9 levels not offered, windows 0", "8 of 8 levels offered, windows 1",
                         "the same day not offered, windows 0", "the next day offered, windows 1",
                         "that day a year later not offered, windows 0", "the day after offered, windows 1",
                         "after three offers not offered, windows 0", "once rated not offered, windows 0"}));
    const PreferencesStore store(run.data / kPreferencesFileName);
    EXPECT_EQ(store.GetInt(RaterModel::kTryCountKey), 3);
    EXPECT_EQ(store.GetInt(RaterModel::kShowDayKey), RaterModel::DayOfYear(day(367)));
}

TEST(ShellRaterOffer, TheDayOfTheYearCountsFromTheFirstOfJanuary) {
    const auto at = [](int days) {
        return ILocalClock::kUnixEpochFileTime + int64_t{days} * 86'400 * 10'000'000;
    };
    struct Case {
        int64_t time;
        int day;
    };
    // 1970-01-01, 1970-12-31, 1972-12-31 (a leap year), 1969-12-31 (before the epoch), noon of a day.
    for (const Case& c : {Case{at(0), 1}, Case{at(364), 365}, Case{at(365 + 365 + 365), 366},
                          Case{at(-1), 365}, Case{at(31) + 12LL * 3600 * 10'000'000, 32}})
        EXPECT_EQ(RaterModel::DayOfYear(c.time), c.day) << c.time;
}

// --- The layout container ---------------------------------------------------------------------

TEST(ShellLayout, ABannerLowersTheMenusTopByItsHeightAndItsEndGivesItBack) {
    std::vector<float> tops;
    const GameRun run = Play(
        "layout", "wait-idle\ntop\nbanner on\ntop\nbanner off\ntop\n", 8,
        [&](Application& app, GamePlatform& platform) {
            auto top = [&tops, &app] {
                auto* view = app.GetEngine().Scenes().FindObjectOfType<LayoutContainerView>();
                tops.push_back(view ? view->Object().GetComponent<RectTransform>()->OffsetMax().y : 1.0f);
            };
            testing::RegisterStep(app, "top", top);
            app.ScriptCommands().Register("banner", [&platform](const ScriptLine& line) {
                line.ExpectArgs(1);
                return ScriptStep([&platform, on = line.args[0] == "on"](ScriptContext&) {
                    Game(platform).Get<BannerConfiguredSignal>().Dispatch(on);
                    return StepResult::Done;
                });
            });
        });
    ASSERT_EQ(run.exit, 0) << run.log;
    // Headless, no display reports a density: 160 dots an inch, so 50 points of banner are 50 dots,
    // 100 units of the canvas drawn at half size (540 wide for 1080).
    EXPECT_EQ(tops, (std::vector<float>{0.0f, -100.0f, 0.0f}));
}

}  // namespace
}  // namespace vora
