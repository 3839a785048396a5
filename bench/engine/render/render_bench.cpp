// Frame cost of the drawing backends and sprite rasterisation.
//   bench_engine_render                                   headless only (window benchmark skips)
//   xvfb-run -a -s "-screen 0 1080x1920x24" bench_engine_render   also the window renderer
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/headless_render_device.hpp"
#include "engine/render/window_render_device.hpp"

namespace vora {
namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr int kSprites = 200;
constexpr int kSpriteSize = 128;

std::string SpriteSvg() {
    std::ifstream in(std::string(VORA_SOURCE_DIR) + "/tests/engine/render/data/tile.svg");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// 200 sprites spread over the screen, each at its own angle and tint (a busy level).
void DrawSprites(RenderDevice& device, const Texture& sprite) {
    device.Clear(Color{20, 24, 40, 255});
    for (int i = 0; i < kSprites; ++i) {
        const float x = static_cast<float>((i * 97) % (kWidth - kSpriteSize));
        const float y = static_cast<float>((i * 151) % (kHeight - kSpriteSize));
        DrawParams params;
        params.angle = (i * 37) % 360;
        params.tint =
            Color{static_cast<std::uint8_t>(100 + i % 155), 180, static_cast<std::uint8_t>(255 - i % 200),
                  static_cast<std::uint8_t>(160 + i % 96)};
        device.Draw(sprite, {x, y, kSpriteSize, kSpriteSize}, params);
    }
}

void RunSpriteFrames(benchmark::State& state, RenderDevice& device) {
    TextureRef sprite = device.CreateTexture(Image::LoadSvgFromMemory(SpriteSvg(), kSpriteSize, kSpriteSize));
    for (auto _ : state) {
        DrawSprites(device, *sprite);
        device.Present();
    }
    // The window renderer queues work; one read-back makes sure the last frame really was drawn.
    benchmark::DoNotOptimize(device.ReadPixels(Rect{0, 0, 1, 1}));
    state.counters["sprites"] = kSprites;
}

void BM_HeadlessSprites(benchmark::State& state) {
    HeadlessRenderDevice device({.width = kWidth, .height = kHeight});
    RunSpriteFrames(state, device);
}
BENCHMARK(BM_HeadlessSprites)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_WindowSprites(benchmark::State& state) {
    std::unique_ptr<RenderDevice> device;
    try {
        device = std::make_unique<WindowRenderDevice>(
            RenderDeviceOptions{.width = kWidth, .height = kHeight, .vsync = false});
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    RunSpriteFrames(state, *device);
}
// Wall time: the GPU (llvmpipe under Xvfb) works outside the calling thread.
BENCHMARK(BM_WindowSprites)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_RasteriseSvgSprites(benchmark::State& state) {
    const std::string svg = SpriteSvg();
    for (auto _ : state) {
        for (int i = 0; i < 64; ++i)
            benchmark::DoNotOptimize(Image::LoadSvgFromMemory(svg, kSpriteSize, kSpriteSize));
    }
    state.counters["sprites"] = 64;
}
BENCHMARK(BM_RasteriseSvgSprites)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vora
