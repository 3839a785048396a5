// The whole game, in-process: frame CPU time while the win animation runs on the largest shipped
// level (headless renderer, 1080x1920; from the winning turn until the result window opens), and start-up to
// the first frame in which the first level takes touches, headless and in a window. The window case needs a
// display (xvfb-run works).
#include <benchmark/benchmark.h>

#include <string>

#include <optional>
#include <vector>

#include "app/game_probe.hpp"
#include "economy/result/result_window.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/scene/ui_text.hpp"
#include "game_run.hpp"
#include "gameplay/controller/gameplay_controller.hpp"
#include "generation/level_generator_wrapper.hpp"
#include "services/consent/consent_screen.hpp"

namespace vora {
namespace {

struct LargestLevel {
    int pack = 0;
    int level = 0;
    std::size_t tiles = 0;
};

// The shipped entry with the most tiles.
LargestLevel FindLargestLevel() {
    const LevelPacksData packs =
        LoadLevelPacksFile(std::string(VORA_ASSETS_DIR) + "/levelpacks/levelpacks.json");
    LevelGeneratorWrapper generator(LoadParameterSets(std::string(VORA_ASSETS_DIR) + "/params"));
    LargestLevel best;
    for (int p = 0; p < packs.NumPacks(); ++p) {
        for (int l = 0; l < packs.levelPacks[static_cast<std::size_t>(p)].NumLevels(); ++l) {
            const auto* baked = dynamic_cast<const BakedLevelConfig*>(packs.GetLevel(p, l));
            if (!baked) continue;
            const auto level = LevelGeneratorWrapper::GeneratePrebakedLevel(baked->seed, baked->parametersID);
            if (level && level->TileCount() > best.tiles) best = {p, l, level->TileCount()};
        }
    }
    return best;
}

// Turns every scrambled tile but one back (the last a destination, so the level cannot be won
// early), lets those turns play out, then makes the winning turns one frame apart.
class WinDriver {
public:
    /// Called at the end of each frame; true once the win animation has played out.
    bool Step(Engine& engine) {
        auto* controller = engine.Scenes().FindObjectOfType<GameplayController>();
        GameplayModel* model = controller ? controller->gameplayModel() : nullptr;
        switch (stage_) {
            case Stage::Wait:
                if (!LevelInteractive(engine) || LevelAnimating(engine)) return false;
                last_ = PickLast(*controller->levelModel());
                controller->levelModel()->ForEachTile([&](const TileModel& tile) {
                    if (tile.id == last_) return;
                    for (int turn = tile.rotation; turn != 0 && turn < 4; ++turn)
                        model->HandlePlayerInput(tile.id);
                });
                stage_ = Stage::Settle;
                return false;
            case Stage::Settle:
                // A conflict left by the turns animates until it is mended; do not wait for it.
                if (!LevelAnimating(engine) || ++settleFrames_ > kSettleFrames) stage_ = Stage::Win;
                return false;
            case Stage::Win:
                if (model->gameplayWon()) {
                    stage_ = Stage::Watch;
                    return false;
                }
                model->HandlePlayerInput(last_);
                return false;
            case Stage::Watch:
                // The tiles' tweens outlast the animation sequences; the result window opens once
                // the win has played out and its pause has passed.
                ++watchedFrames_;
                return engine.Scenes().FindObjectOfType<ResultWindow>() != nullptr ||
                       watchedFrames_ > kWatchFrames;
        }
        return false;
    }
    /// True from the frame of the winning turn on.
    bool Watching() const { return stage_ == Stage::Watch; }

private:
    enum class Stage { Wait, Settle, Win, Watch };

    static int PickLast(const LevelModel& level) {
        int last = -1;
        level.ForEachTile([&](const TileModel& tile) {
            if (tile.rotation == 0) return;
            if (last < 0 || tile.tileType == TileType::Destination) last = tile.id;
        });
        return last;
    }

    static constexpr int kSettleFrames = 120;
    static constexpr int kWatchFrames = 1200;

    Stage stage_ = Stage::Wait;
    int last_ = -1;
    int settleFrames_ = 0;
    int watchedFrames_ = 0;
};

// window:0 the headless software renderer, window:1 the window renderer (needs a display).
void BM_WinAnimationFrame(benchmark::State& state) {
    const bool window = state.range(0) != 0;
    if (window && !bench::HasDisplay()) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    const LargestLevel largest = FindLargestLevel();
    std::vector<double> frames;
    for (auto _ : state) {
        const auto data = bench::DataDirAt("vora_win_bench", largest.pack, largest.level);
        ApplicationOptions options = bench::GameOptions(data, !window, 1080, 1920);
        options.frames = 6'000;  // a bound, should the level never be won
        Application app(options);
        GamePlatform platform;
        InstallGame(app, platform);
        double started = 0.0;
        WinDriver driver;
        std::vector<Connection> hooks;
        app.OnStart([&](Application& a) {
            hooks.push_back(a.AddFrameHook(
                FramePhase::Input, [&] { started = bench::ThreadCpuSeconds(); }, -1'000'000));
            hooks.push_back(a.AddFrameHook(
                FramePhase::Render,
                [&] {
                    const bool watching = driver.Watching();
                    if (driver.Step(a.GetEngine())) a.Quit();
                    if (watching) frames.push_back(bench::ThreadCpuSeconds() - started);
                },
                1'000'000));
        });
        if (app.Run() != 0) state.SkipWithError("the run failed");
    }
    state.counters["tiles"] = static_cast<double>(largest.tiles);
    state.counters["frames"] = static_cast<double>(frames.size()) / static_cast<double>(state.iterations());
    state.counters["median_ms"] = bench::Percentile(frames, 0.5) * 1e3;
    state.counters["p99_ms"] = bench::Percentile(frames, 0.99) * 1e3;
}
BENCHMARK(BM_WinAnimationFrame)->ArgName("window")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

// From constructing the application to the end of the first frame in which the first level
// takes touches; the wall time is the figure (the level load waits 0.3 s of game time, which
// headless frames pass at once and a window passes in real time).
// How a start-up bench meets the consent pop-up.
enum class Consent {
    /// Not asked (the start-up before the pop-up existed).
    Off,
    /// A first start: the pop-up shows, and the figure ends when its buttons take touches.
    FirstStart,
    /// A later start: the answer is stored, so the game opens straight away.
    Answered,
};

// The pop-up takes touches once its screen has started (its texts filled in).
bool ConsentInteractive(Engine& engine) {
    const ConsentScreen* screen = engine.Scenes().FindObjectOfType<ConsentScreen>();
    return screen && screen->Accept && !screen->Accept->text.empty();
}

void StartupToInteractive(benchmark::State& state, bool headless, const std::string& language = "",
                          Consent consent = Consent::Off) {
    if (!headless && !bench::HasDisplay()) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    std::vector<double> wall;
    std::vector<double> cpu;
    int64_t frameCount = 0;
    for (auto _ : state) {
        const auto data = bench::DataDirAt("vora_startup_interactive_bench", 0, 0);
        if (consent == Consent::Answered)
            PreferencesStore(data / kPreferencesFileName).SetInt(ConsentScreen::CONSENT_PREF_KEY, 1);
        const double wallStart = bench::WallSeconds();
        const double cpuStart = bench::ThreadCpuSeconds();
        ApplicationOptions options = bench::GameOptions(data, headless, 540, 960);
        options.frames = 100'000;
        Application app(options);
        GamePlatform platform;
        platform.options.language = language;
        platform.options.askConsent = consent != Consent::Off;
        InstallGame(app, platform);
        std::optional<Connection> hook;
        app.OnStart([&](Application& a) {
            hook = a.AddFrameHook(
                FramePhase::Render,
                [&] {
                    if (!(consent == Consent::FirstStart ? ConsentInteractive(a.GetEngine())
                                                         : LevelInteractive(a.GetEngine())))
                        return;
                    wall.push_back(bench::WallSeconds() - wallStart);
                    cpu.push_back(bench::ThreadCpuSeconds() - cpuStart);
                    frameCount += a.Loop().Time().frameCount;
                    a.Quit();
                },
                1'000'000);
        });
        if (app.Run() != 0) state.SkipWithError("the run failed");
    }
    state.counters["wall_ms"] = bench::Percentile(wall, 0.5) * 1e3;
    state.counters["cpu_ms"] = bench::Percentile(cpu, 0.5) * 1e3;
    state.counters["frames"] = static_cast<double>(frameCount) / static_cast<double>(state.iterations());
}

void BM_HeadlessStartupToInteractive(benchmark::State& state) {
    StartupToInteractive(state, true);
}
BENCHMARK(BM_HeadlessStartupToInteractive)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_WindowStartupToInteractive(benchmark::State& state) {
    StartupToInteractive(state, false);
}
BENCHMARK(BM_WindowStartupToInteractive)->Iterations(5)->Unit(benchmark::kMillisecond);

// A first start, to the frame in which the consent pop-up takes touches, and a later start with the
// answer stored, to the first level as above (arg 0 and 1).
void BM_HeadlessStartupWithConsent(benchmark::State& state) {
    StartupToInteractive(state, true, "", state.range(0) == 0 ? Consent::FirstStart : Consent::Answered);
    state.SetLabel(state.range(0) == 0 ? "first start, pop-up" : "later start, answered");
}
BENCHMARK(BM_HeadlessStartupWithConsent)
    ->ArgName("answered")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(9)
    ->Unit(benchmark::kMillisecond);

// The same in English, Japanese (the CJK font opens for the first texts drawn) and Arabic; the
// string tables of every language are one asset, loaded whichever is shown.
void BM_StartupToInteractiveInLanguage(benchmark::State& state) {
    static const char* const kLanguages[] = {"en", "ja", "ar"};
    StartupToInteractive(state, state.range(0) == 0, kLanguages[state.range(1)]);
    state.SetLabel(kLanguages[state.range(1)]);
}
BENCHMARK(BM_StartupToInteractiveInLanguage)
    ->ArgNames({"window", "language"})
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->Iterations(9)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vora
