// The spin window's frames while its wheel turns (the wheel, its six labels and the needle move every
// frame): main-thread CPU time from the start of a frame's input phase to the end of its drawing, in
// the window renderer (needs a display; xvfb-run works) and in the headless software renderer, at
// 1080x1920, with the window opened over the first level past the tutorials.
#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

#include "economy/spin/spin_window.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "game_run.hpp"

namespace vora {
namespace {

// window:0 the headless software renderer, window:1 the window renderer.
void BM_SpinWheelFrame(benchmark::State& state) {
    const bool window = state.range(0) != 0;
    if (window && !bench::HasDisplay()) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    std::vector<double> frames;
    for (auto _ : state) {
        const auto data = bench::DataDirAt("vora_spin_bench", 0, 8);
        ApplicationOptions options = bench::GameOptions(data, !window, 1080, 1920);
        options.script =
            bench::WriteScript(data, "wait-idle\nopen-window spin level\nwait-idle\nquit\n").string();
        // Every frame is drawn, as while the wheel turns nothing on screen stays still.
        options.frames = 20'000;
        Application app(options);
        GamePlatform platform;
        InstallGame(app, platform);
        double started = 0.0;
        std::vector<Connection> hooks;
        app.OnStart([&](Application& a) {
            hooks.push_back(a.AddFrameHook(
                FramePhase::Input, [&] { started = bench::ThreadCpuSeconds(); }, -1'000'000));
            hooks.push_back(a.AddFrameHook(
                FramePhase::Render,
                [&] {
                    auto* spin = a.GetEngine().Scenes().FindObjectOfType<SpinWindow>();
                    if (spin && spin->IsTurning()) frames.push_back(bench::ThreadCpuSeconds() - started);
                },
                1'000'000));
        });
        if (app.Run() != 0) state.SkipWithError("the run failed");
    }
    state.counters["frames"] = static_cast<double>(frames.size()) / static_cast<double>(state.iterations());
    state.counters["median_ms"] = bench::Percentile(frames, 0.5) * 1e3;
    state.counters["p99_ms"] = bench::Percentile(frames, 0.99) * 1e3;
}
BENCHMARK(BM_SpinWheelFrame)->ArgName("window")->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vora
