// One frame of a busy screen through the render pass on the headless device at 1080x1920:
// 200 rotated, tinted sprites under a camera, then 50 interface images and 20 texts.
#include <benchmark/benchmark.h>

#include "engine/render/font_chain.hpp"
#include "engine/render/headless_render_device.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/render_pass.hpp"
#include "engine/scene/sprite_renderer.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/ui_image.hpp"
#include "engine/scene/ui_text.hpp"

namespace vora {
namespace {

void BM_RenderPassFrame(benchmark::State& state) {
    ManualClock clock;
    Engine engine(clock);
    HeadlessRenderDevice device({.width = 1080, .height = 1920});
    auto fonts = FontChain::System();
    TextRenderer texts(device, *fonts);
    // The loop below never calls the pass: it draws from within RunFrame, through the engine given
    // here. Presenting is turned off, so the figure covers drawing alone.
    RenderPass pass(engine, device, &texts, {.present = false});
    SceneManager& scenes = engine.Scenes();

    Image tile(128, 128, Color::White());
    // A checkerboard of 16-pixel squares. Pixel (16, 0) gives 1 + 0, odd, and becomes translucent;
    // (16, 16) gives 2 and stays opaque. The mix makes blending part of the work.
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            if ((x / 16 + y / 16) % 2) tile.SetPixel(x, y, Color{255, 255, 255, 96});
    TextureRef texture = device.CreateTexture(tile);

    SceneObject& cameraObject = scenes.CreateObject("Camera");
    cameraObject.AddComponent<Transform>();
    cameraObject.AddComponent<Camera>().orthographicSize = 8.0f;
    for (int i = 0; i < 200; ++i) {
        SceneObject& object = scenes.CreateObject("Sprite");
        // Ten columns by twenty rows, with x from -4.5 to 4.5 and y from -7 to 6.3. The integer
        // division picks the row: sprite 37 lands at (2.5, -4.9), turned by 269 degrees.
        object.AddComponent<Transform>(
            Vec2{static_cast<float>(i % 10) - 4.5f, static_cast<float>(i / 10) * 0.7f - 7.0f},
            static_cast<float>(i * 17 % 360));
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.sprite = {texture, std::nullopt, 128.0f};
        // The cast wraps red modulo 256, so sprite 7 gets 259 - 256 = 3; blue stays between 56 and
        // 255.
        sprite.color = Color{static_cast<std::uint8_t>(i * 37), 180, static_cast<std::uint8_t>(255 - i), 220};
        // Neighbours in creation order fall into different layers, so creation order is not the
        // drawing order.
        sprite.sortingOrder = i % 3;
    }
    SceneObject& canvasObject = scenes.CreateObject("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Canvas>();
    // Both anchors and the pivot sit in the same corner, so x and y place that corner of the
    // element and the size delta is its full size.
    auto place = [&](SceneObject& object, float x, float y, float w, float h) {
        auto& rt = object.AddComponent<RectTransform>();
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetAnchoredPosition({x, y});
        rt.SetSizeDelta({w, h});
    };
    for (int i = 0; i < 50; ++i) {
        SceneObject& object = scenes.CreateObject("Image", &canvasObject);
        // Five columns by ten rows; the last image ends at x 1040 and y 1830, inside the 1080x1920
        // screen.
        place(object, static_cast<float>(i % 5) * 210, static_cast<float>(i / 5) * 190, 200, 120);
        auto& image = object.AddComponent<UiImage>();
        // Odd images share the sprites' texture and even ones have none, so both kinds alternate.
        image.sprite.texture = i % 2 ? texture : nullptr;
        image.color = Color{40, 60, 200, 200};
    }
    for (int i = 0; i < 20; ++i) {
        SceneObject& object = scenes.CreateObject("Text", &canvasObject);
        // Two columns with the same row spacing as the images, so the texts lie over them.
        place(object, static_cast<float>(i % 2) * 540, static_cast<float>(i / 2) * 190, 500, 80);
        object.AddComponent<UiText>("Level " + std::to_string(i + 1)).fontSize = 48;
    }

    for (auto _ : state) {
        clock.Advance(1.0 / 60);
        engine.Loop().RunFrame();
    }
    state.counters["drawCalls"] = pass.Stats().drawCalls;
}
BENCHMARK(BM_RenderPassFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace vora
