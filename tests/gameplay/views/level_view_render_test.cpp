/*
 * Renders a small level in software and reads pixels back, to show that the energy colour reaches
 * the screen and stays off a tile without a connection. The two sampled tiles have the same type
 * and sides, so being linked to the source is what separates them.
 */
#include <gtest/gtest.h>

#include "engine/render/headless_render_device.hpp"
#include "engine/render/texture_cache.hpp"
#include "engine/scene/render_pass.hpp"
#include "gameplay/views/tile_sprite_source.hpp"
#include "views_fixture.hpp"

namespace vora {
namespace {

using testing::N;
using testing::S;

/// The shipped sprites drawn by the software renderer at 20 pixels a cell.
class LevelViewRenderTest : public testing::GameplayViewsTest {
protected:
    // Declaration order matters here: the pass and the cache are built from the device, and the
    // loader from the cache.
    HeadlessRenderDevice device{{.width = 216, .height = 384}};
    RenderPass pass{engine, device, nullptr, {.present = false}};
    TextureCache cache{device};
    TileSpriteLoader loader{cache, testing::kAssets / "sprites", 64};

    Color CentreOf(const Image& frame, TileView& tile) {
        const FPoint p = camera->WorldToScreenPoint(tile.transform->TransformPoint({0.5f, 0.5f}));
        return frame.Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
};

TEST_F(LevelViewRenderTest, EnergizedConnectionsCarryTheEnergyColourAndDarkOnesDoNot) {
    host.safeArea = {0, 0, 216, 384};
    MakeScene();
    // Needs to be in place before Load creates the tile views. MakeScene is called by hand for
    // this reason; Load then finds the sprite configuration set and doesn't call it again.
    TileViewFactory::Instance()->spriteSource = loader.Source();
    testing::LevelBuilder b(2, 3);
    b.Tile(TileType::Source, {0, 0}, {{1, {N}}});
    b.Tile(TileType::Standard, {0, 1}, {{0, {N, S}}});
    b.Tile(TileType::Destination, {0, 2}, {{1, {S}}});
    b.Tile(TileType::Standard, {1, 1}, {{0, {N, S}}});  // connected to nothing
    Load(b);
    // Thirty frames, to let the energizing tweens finish before the frame is read.
    Run(0.5);
    const Image frame = device.ReadPixels();
    ASSERT_EQ(frame.Width(), 216);

    const Color lit = CentreOf(frame, Tile(1));
    const Color energy = Config().foregroundOnColors[0];  // orange
    SCOPED_TRACE(::testing::Message() << "lit " << int(lit.r) << "," << int(lit.g) << "," << int(lit.b));
    EXPECT_GT(lit.r, 120);
    EXPECT_LT(lit.b, lit.r / 3);
    // The hue of the energy colour: green a fixed share of red.
    const float share = static_cast<float>(lit.g) / static_cast<float>(lit.r);
    // Comparing a ratio lets the sprite's brightness cancel out: 159 / 230 is about 0.69.
    EXPECT_NEAR(share, static_cast<float>(energy.g) / static_cast<float>(energy.r), 0.15f);

    const Color dark = CentreOf(frame, Tile(3));
    SCOPED_TRACE(::testing::Message() << "dark " << int(dark.r) << "," << int(dark.g) << "," << int(dark.b));
    EXPECT_GE(dark.b, dark.r);  // the blue-grey off colour
    EXPECT_LT(dark.r, 160);
}

}  // namespace
}  // namespace vora
