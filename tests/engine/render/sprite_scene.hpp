#pragma once
// A tile-like test scene: SVG sprites rotated, flipped and tinted with additive glows, drawn off screen
// and shown rotated on a cleared screen under a clipped frame. Used for the golden picture and to
// check that the window driver draws what the headless one does.
#include "engine/render/render_device.hpp"
#include "engine/render/texture_cache.hpp"
#include "render_test_support.hpp"

namespace vora::test {

inline constexpr int kSceneSize = 128;

inline void DrawSpriteScene(RenderDevice& device) {
    TextureCache cache(device);
    TextureRef tile = cache.Svg(RenderData("tile.svg"), 48, 48);
    TextureRef glow = cache.Svg(RenderData("circle.svg"), 48, 48);
    TextureRef picture = device.CreateTarget(96, 96);
    {
        ScopedRenderTarget bind(device, picture);
        device.Clear(Color{20, 24, 40, 255});
        for (int i = 0; i < 4; ++i) {
            const float x = static_cast<float>(i % 2) * 48;
            const float y = static_cast<float>(i / 2) * 48;
            device.Draw(*glow, {x, y, 48, 48},
                        {.tint = Color{255, 80, 40, 90}, .blend = BlendMode::Additive});
            device.Draw(*tile, {x, y, 48, 48},
                        {.tint = Color{255, 120, 60, 255},
                         .angle = -90.0 * i,
                         .flip = i == 3 ? Flip::Vertical : Flip::None});
        }
    }
    device.Clear(Color{0, 0, 0, 255});
    device.Draw(*picture, {8, 8, 112, 112}, {.angle = 10});
    ScopedClip clip(device, Rect{0, 0, 64, 128});
    device.OutlineRect({2, 2, 124, 124}, 2, Color{255, 255, 255, 160});
}

}  // namespace vora::test
