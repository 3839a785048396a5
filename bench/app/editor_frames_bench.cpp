// The editor in-process: the time of one frame with a 9x12 drawing on the grid, headless and in a
// window with the Dear ImGui panel (the window case needs a display; xvfb-run works).
#include <benchmark/benchmark.h>

#include <vector>

#include "game_run.hpp"
#include "generation/level_code.hpp"
#include "generation/level_generator_wrapper.hpp"
#include "puzzle/level_factory.hpp"

namespace vora {
namespace {

// The code of the tallest of the first levels of the largest parameter set (9 wide).
std::string LargeLevelCode() {
    LevelGeneratorWrapper wrapper(LoadParameterSets(std::string(VORA_ASSETS_DIR) + "/params"));
    SerializedLevelModel best;
    for (int32_t seed = 0; seed < 200 && best.size.y < 12; ++seed)
        if (auto level = wrapper.RegenerateLevel(seed, 6); level && level->size().y > best.size.y)
            best = LevelFactory::SerializeLevelModel(*level);
    return EncodeLevelCode(best);
}

// window:0 the headless software renderer, window:1 the window renderer and the panel.
void BM_EditorFrame(benchmark::State& state) {
    const bool window = state.range(0) != 0;
    if (window && !bench::HasDisplay()) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    const std::string code = LargeLevelCode();
    constexpr int kSkipped = 30;
    std::vector<double> wall, cpu;
    for (auto _ : state) {
        const auto data = std::filesystem::temp_directory_path() / "vora_editor_bench";
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        ApplicationOptions options = bench::GameOptions(data, !window, 1080, 1920);
        options.scene = "editor";
        options.script = bench::WriteScript(data, "editor-action grid 9x12\neditor-action load-code " + code +
                                                      "\nwait 300\nquit\n")
                             .string();
        Application app(options);
        GamePlatform platform;
        platform.options.customLevelDir = (data / "custom").string();
        InstallGame(app, platform);
        double wallStart = 0, cpuStart = 0;
        std::vector<Connection> hooks;
        app.OnStart([&](Application& a) {
            hooks.push_back(a.AddFrameHook(
                FramePhase::Input,
                [&] {
                    wallStart = bench::WallSeconds();
                    cpuStart = bench::ThreadCpuSeconds();
                },
                -1'000'000));
            // After the present: the frame's whole work, the panel and the driver's drawing included.
            hooks.push_back(a.AddFrameHook(
                FramePhase::Render,
                [&] {
                    if (a.Loop().Time().frameCount < kSkipped) return;
                    wall.push_back(bench::WallSeconds() - wallStart);
                    cpu.push_back(bench::ThreadCpuSeconds() - cpuStart);
                },
                1'000'000));
        });
        if (app.Run() != 0) state.SkipWithError("the run failed");
    }
    state.counters["frames"] = static_cast<double>(wall.size());
    state.counters["median_ms"] = bench::Percentile(wall, 0.5) * 1e3;
    state.counters["p99_ms"] = bench::Percentile(wall, 0.99) * 1e3;
    state.counters["cpu_median_ms"] = bench::Percentile(cpu, 0.5) * 1e3;
}
BENCHMARK(BM_EditorFrame)->ArgName("window")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vora
