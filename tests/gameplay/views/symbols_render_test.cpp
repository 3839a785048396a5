// The colour-blind skin drawn by the software renderer: sources of every energy colour, seen through
// the protanopia and deuteranopia colour matrices, still differ from each other by the shape inside
// them (its white outline), where the colours alone come close.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/headless_render_device.hpp"
#include "engine/render/texture_cache.hpp"
#include "engine/scene/render_pass.hpp"
#include "gameplay/views/tile_sprite_source.hpp"
#include "support/run_process.hpp"
#include "views_fixture.hpp"

namespace vora {
namespace {

using Mat3 = std::array<std::array<double, 3>, 3>;
// Colour-vision deficiency matrices on linear RGB (as docs/art.md's palette checks use).
constexpr Mat3 kIdentity = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr Mat3 kProtanopia = {{{0.11238, 0.88762, 0.0}, {0.11238, 0.88762, 0.0}, {0.00401, -0.00401, 1.0}}};
constexpr Mat3 kDeuteranopia = {{{0.29275, 0.70725, 0.0}, {0.29275, 0.70725, 0.0}, {-0.02234, 0.02234, 1.0}}};

double Linear(std::uint8_t c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

/// A pixel as seen through `vision`, linear RGB.
std::array<double, 3> Seen(Color c, const Mat3& m) {
    const std::array<double, 3> lin = {Linear(c.r), Linear(c.g), Linear(c.b)};
    std::array<double, 3> out{};
    for (int i = 0; i < 3; ++i)
        out[static_cast<std::size_t>(i)] =
            std::clamp(m[i][0] * lin[0] + m[i][1] * lin[1] + m[i][2] * lin[2], 0.0, 1.0);
    return out;
}

double SeenLuminance(Color c, const Mat3& m) {
    const auto out = Seen(c, m);
    return 0.2126 * out[0] + 0.7152 * out[1] + 0.0722 * out[2];
}

/// The frame as seen through `vision`, for a person to look at.
Image SeenImage(const Image& frame, const Mat3& m) {
    Image seen(frame.Width(), frame.Height());
    const auto encode = [](double v) {
        const double s = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
        return static_cast<std::uint8_t>(std::lround(std::clamp(s, 0.0, 1.0) * 255.0));
    };
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x) {
            const auto out = Seen(frame.Pixel(x, y), m);
            seen.SetPixel(x, y, {encode(out[0]), encode(out[1]), encode(out[2]), 255});
        }
    return seen;
}

/// The seven energy colours' sources in two rows, drawn at about 50 pixels a cell.
class SymbolsRenderTest : public testing::GameplayViewsTest {
protected:
    static constexpr int kColours = 7;

    HeadlessRenderDevice device{{.width = 540, .height = 960}};
    RenderPass pass{engine, device, nullptr, {.present = false}};
    TextureCache cache{device};
    TileSpriteLoader loader{cache, testing::kAssets / "sprites", 128};

    /// Renders the sources in `skin` and returns, per colour, which pixels of the middle of its cell look
    /// white through `vision`: the outline of the colour's shape. Every colour matrix keeps white white,
    /// and no energy colour is that light, so a skin without symbols leaves these masks empty.
    std::vector<std::vector<bool>> OutlineMasks(const std::string& skin, const Mat3& vision,
                                                const char* name) {
        host.skin = skin;
        host.safeArea = {0, 0, 540, 960};
        MakeScene();
        TileViewFactory::Instance()->spriteSource = loader.Source();
        testing::LevelBuilder b(4, 2);
        for (int i = 0; i < kColours; ++i) b.Tile(TileType::Source, {i % 4, i / 4}, {{i + 1, {testing::N}}});
        Load(b);
        Run(0.5);
        const Image frame = device.ReadPixels();
        // The simulated picture is left beside the test's other output, to be looked at.
        SeenImage(frame, vision)
            .SavePng(testing::TestScratch("symbols_render_test") / (skin + "_" + name + ".png"));
        std::vector<std::vector<bool>> masks;
        for (int id = 0; id < kColours; ++id) {
            TileView& tile = Tile(id);
            const FPoint a = camera->WorldToScreenPoint(tile.transform->TransformPoint({0.25f, 0.25f}));
            const FPoint c = camera->WorldToScreenPoint(tile.transform->TransformPoint({0.75f, 0.75f}));
            std::vector<bool> mask;
            for (int y = static_cast<int>(std::min(a.y, c.y)); y < static_cast<int>(std::max(a.y, c.y)); ++y)
                for (int x = static_cast<int>(std::min(a.x, c.x)); x < static_cast<int>(std::max(a.x, c.x));
                     ++x)
                    mask.push_back(SeenLuminance(frame.Pixel(x, y), vision) > 0.9);
            masks.push_back(std::move(mask));
        }
        return masks;
    }

    /// The share of pixels in which two masks differ.
    static double Difference(const std::vector<bool>& a, const std::vector<bool>& b) {
        const std::size_t n = std::min(a.size(), b.size());
        if (n == 0) return 0.0;
        std::size_t differ = 0;
        for (std::size_t i = 0; i < n; ++i) differ += a[i] != b[i];
        return static_cast<double>(differ) / static_cast<double>(n);
    }
};

TEST_F(SymbolsRenderTest, EveryColoursSourceKeepsItsOwnShapeForRedGreenColourBlindPlayers) {
    const ColorConfig* symbols = nullptr;
    for (const ColorConfig& c : colors->colorConfigs)
        if (c.name == "symbols") symbols = &c;
    ASSERT_NE(symbols, nullptr) << "the colour-blind skin is shipped";
    ASSERT_GE(symbols->symbols.size(), static_cast<std::size_t>(kColours));

    struct Vision {
        const char* name;
        const Mat3* matrix;
    };
    for (const Vision& v : {Vision{"normal", &kIdentity}, Vision{"protanopia", &kProtanopia},
                            Vision{"deuteranopia", &kDeuteranopia}}) {
        SCOPED_TRACE(v.name);
        const auto masks = OutlineMasks("symbols", *v.matrix, v.name);
        ASSERT_EQ(masks.size(), static_cast<std::size_t>(kColours));
        ASSERT_GT(masks[0].size(), 400u) << "the middle of a cell is at least 20x20 pixels";
        for (int i = 0; i < kColours; ++i)
            for (int j = i + 1; j < kColours; ++j)
                EXPECT_GE(Difference(masks[static_cast<std::size_t>(i)], masks[static_cast<std::size_t>(j)]),
                          0.04)
                    << "colours " << i + 1 << " and " << j + 1 << " look alike";
    }
}

// The check sees the shapes, not the colours: without symbols no source shows an outline.
TEST_F(SymbolsRenderTest, WithoutSymbolsNoSourceHasAnOutline) {
    const auto masks = OutlineMasks("default", kProtanopia, "protanopia");
    ASSERT_EQ(masks.size(), static_cast<std::size_t>(kColours));
    double most = 0.0;
    for (int i = 1; i < kColours; ++i)
        most = std::max(most, Difference(masks[0], masks[static_cast<std::size_t>(i)]));
    EXPECT_EQ(most, 0.0);
    EXPECT_EQ(std::count(masks[0].begin(), masks[0].end(), true), 0);
}

}  // namespace
}  // namespace vora
