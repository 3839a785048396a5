// Headless start-up of the game to the end of its first frame: devices, boot
// scene, dependency check and the context with its modules. sdlAudio:1 opens
// SDL's audio device (the dummy driver here), which costs most of the wall time.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/game_boot.hpp"
#include "engine/core/log.hpp"

namespace vora {
namespace {

// Starts the game headless for `frames` frames, once per iteration.
void RunStartup(benchmark::State& state, int frames) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Log::SetConsoleEnabled(false);
    const auto data = std::filesystem::temp_directory_path() / "vora_startup_bench";
    for (auto _ : state) {
        ApplicationOptions options;
        options.headless = true;
        options.frames = frames;
        options.dataDir = data.string();
        options.webDriver = "null";
        options.audioDriver = state.range(0) ? "sdl" : "null";
        Application app(options);
        GamePlatform platform;
        InstallGame(app, platform);
        if (app.Run() != 0) state.SkipWithError("start-up failed");
    }
}

void BM_HeadlessStartupToFirstFrame(benchmark::State& state) {
    RunStartup(state, 1);
}
BENCHMARK(BM_HeadlessStartupToFirstFrame)->ArgName("sdlAudio")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The context reaches its initializer in the frame the main scene loads.
void BM_HeadlessStartupToContextLaunched(benchmark::State& state) {
    RunStartup(state, 4);
}
BENCHMARK(BM_HeadlessStartupToContextLaunched)
    ->ArgName("sdlAudio")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vora
