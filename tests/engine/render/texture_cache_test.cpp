/*
 * Checks when TextureCache shares a texture: equal requests return the same TextureRef, refs stay
 * usable after Clear, and a load that throws leaves no entry behind.
 */
#include "engine/render/texture_cache.hpp"

#include <gtest/gtest.h>

#include "engine/core/error.hpp"
#include "engine/render/null_render_device.hpp"
#include "render_test_support.hpp"

namespace vora {
namespace {

using test::RenderData;

TEST(TextureCacheTest, SharesOneTexturePerFileAndSize) {
    NullRenderDevice device;
    TextureCache cache(device);
    TextureRef small = cache.Svg(RenderData("circle.svg"), 32, 32);
    // This path is spelled differently but must reach the same entry, so the raw path string alone
    // can't be the key.
    EXPECT_EQ(cache.Svg(RenderData("../data/circle.svg"), 32, 32), small);
    TextureRef large = cache.Svg(RenderData("circle.svg"), 128, 64);
    EXPECT_NE(large, small);
    EXPECT_EQ(large->Width(), 128);
    EXPECT_EQ(large->Height(), 64);

    const auto png = test::TestOutputDir() / "sprite.png";
    Image(3, 2, Color::White()).SavePng(png);
    TextureRef fromPng = cache.Png(png);
    EXPECT_EQ(cache.Png(png), fromPng);
    EXPECT_EQ(fromPng->Width(), 3);
    // One file at two SVG sizes plus one PNG makes 3; the repeated requests added nothing.
    EXPECT_EQ(cache.Count(), 3u);

    cache.Clear();
    EXPECT_EQ(cache.Count(), 0u);
    EXPECT_EQ(small->Width(), 32);  // holders keep theirs
}

TEST(TextureCacheTest, FailedLoadsAreNotCached) {
    NullRenderDevice device;
    TextureCache cache(device);
    EXPECT_THROW(cache.Png("/nonexistent/sprite.png"), GeneralError);
    EXPECT_THROW(cache.Svg(RenderData("circle.svg"), -1, 4), ArgumentError);
    EXPECT_EQ(cache.Count(), 0u);
}

}  // namespace
}  // namespace vora
