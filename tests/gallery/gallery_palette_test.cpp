/*
 * Checks loading the gallery's colours from JSON: the real asset, malformed shapes, and the
 * fallback. FromJson throws on a bad shape, whereas Load logs a warning and returns the colours of
 * a default-constructed palette, so a caller of Load has something to draw with either way.
 */
#include "app/gallery/gallery_palette.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/error.hpp"
#include "engine/core/log.hpp"

namespace vora {
namespace {

TEST(GalleryPalette, ReadsTheFirstPaletteOfTheAssets) {
    const GalleryPalette palette = GalleryPalette::Load(Resources());
    ASSERT_EQ(palette.energy.size(), 7u);
    // Channels are rounded, not cut off: 0.6235 * 255 = 158.99 gives 159.
    EXPECT_EQ(palette.Energy(0), (Color{230, 159, 0, 255}));     // 0.902, 0.6235, 0.0
    EXPECT_EQ(palette.panels.screen, (Color{27, 34, 44, 255}));  // 0.1059, 0.1333, 0.1725
    EXPECT_EQ(palette.Energy(7), palette.Energy(0));             // wraps around
    // In C++ -1 % 7 is -1, so a bare remainder would index before the first colour; it has to wrap
    // to 6.
    EXPECT_EQ(palette.Energy(-1), palette.Energy(6));
}

TEST(GalleryPalette, RejectsMalformedPalettes) {
    const char* cases[] = {
        R"([])",
        R"({"colorConfigs": []})",
        R"({"colorConfigs": [{"name": "x"}]})",
        R"({"colorConfigs": [{"foregroundOnColors": []}]})",
        R"({"colorConfigs": [{"foregroundOnColors": [5]}]})",
        R"({"colorConfigs": [{"foregroundOnColors": [{"r": "red"}]}]})",
        R"({"colorConfigs": [{"foregroundOnColors": [{"r": 1}], "backgroundColor": [1, 2]}]})",
    };
    // The texts are all valid JSON, so the error comes from FromJson's shape checks and not from
    // the parser.
    for (const char* text : cases)
        EXPECT_THROW(GalleryPalette::FromJson(Json::parse(text)), ArgumentError) << text;
    // Channels out of range are clamped, missing ones are opaque white.
    const GalleryPalette clamped = GalleryPalette::FromJson(
        Json::parse(R"({"colorConfigs": [{"foregroundOnColors": [{"r": 2, "g": -1}]}]})"));
    EXPECT_EQ(clamped.Energy(0), (Color{255, 0, 255, 255}));
}

TEST(GalleryPalette, FallsBackToTheBuiltInPaletteWithAWarning) {
    const auto root = std::filesystem::path(VORA_BINARY_DIR) / "gallery_palette_test";
    // A file left by an earlier run would spoil the missing-file case.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "visual");
    const GalleryPalette builtIn;
    {
        ScopedLogCapture log;
        EXPECT_EQ(GalleryPalette::Load(Resources(root)).energy, builtIn.energy);
        EXPECT_TRUE(log.Contains("[Gallery] Palette not loaded")) << "missing file";
    }
    {
        // The temporary stream closes at the end of this statement, so the text is written out
        // before Load reads it.
        std::ofstream(root / "visual/color_configs.json") << R"({"colorConfigs": )";
        ScopedLogCapture log;
        EXPECT_EQ(GalleryPalette::Load(Resources(root)).energy, builtIn.energy);
        EXPECT_TRUE(log.Contains("[Gallery] Palette")) << "truncated file";
    }
    {
        std::ofstream(root / "visual/color_configs.json") << R"({"colorConfigs": [7]})";
        ScopedLogCapture log;
        EXPECT_EQ(GalleryPalette::Load(Resources(root)).energy, builtIn.energy);
        EXPECT_TRUE(log.Contains("is malformed")) << "wrong shape";
    }
}

}  // namespace
}  // namespace vora
