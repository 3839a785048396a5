// Rasterising the game's own sprite set (every SVG of assets/sprites), as the
// game does once at start-up for the sizes the screen needs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "engine/render/render_device.hpp"
#include "engine/render/texture_cache.hpp"

namespace vora {
namespace {

void BM_RasteriseShippedSprites(benchmark::State& state) {
    const int pixels = static_cast<int>(state.range(0));
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(VORA_ASSETS_DIR) + "/sprites"))
        if (entry.path().extension() == ".svg") files.push_back(entry.path());
    RenderDeviceOptions options;
    options.width = 64;
    options.height = 64;
    auto device = CreateRenderDevice("headless", options);
    for (auto _ : state) {
        TextureCache cache(*device);
        for (const auto& f : files) benchmark::DoNotOptimize(cache.Svg(f, pixels, pixels));
    }
    state.counters["sprites"] = static_cast<double>(files.size());
}
BENCHMARK(BM_RasteriseShippedSprites)->ArgName("px")->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vora
