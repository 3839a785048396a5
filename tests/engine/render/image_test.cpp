/*
 * Tests loading, saving and pixel access of Image. PNG files are written and read back in a fresh
 * output folder, while SVG files come from the test data and are rasterised at a requested size.
 * Problems with a file or its content surface as GeneralError with a telling message, bad
 * arguments as ArgumentError.
 */
#include "engine/render/image.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "engine/core/error.hpp"
#include "render_test_support.hpp"

namespace vora {
namespace {

using test::RenderData;

TEST(ImageTest, PngRoundTripKeepsEveryChannel) {
    // The low alpha makes a detour through premultiplied colour show: 10 * 40 / 255 rounds to 2,
    // which turns back into about 13, not 10.
    Image image(5, 3, Color{10, 20, 30, 40});
    image.SetPixel(4, 2, Color{250, 0, 128, 255});
    const auto file = test::TestOutputDir() / "deep/folder/picture.png";
    image.SavePng(file);
    EXPECT_EQ(Image::LoadPng(file), image);
}

TEST(ImageTest, PixelAccessOutsideThePictureIsAnError) {
    Image image(2, 2);
    // Valid coordinates run from 0 to 1 here, so 2 is the first column past the edge.
    EXPECT_THROW(image.Pixel(2, 0), ArgumentError);
    EXPECT_THROW(image.SetPixel(0, -1, Color::White()), ArgumentError);
}

// Circle of radius 0.4 of the side, centred: opaque centre, empty corners, anti-aliased rim.
TEST(ImageTest, SvgRasterisedAtTwoSizes) {
    for (const int side : {32, 128}) {
        SCOPED_TRACE(side);
        const Image image = Image::LoadSvg(RenderData("circle.svg"), side, side);
        ASSERT_EQ(image.Width(), side);
        ASSERT_EQ(image.Height(), side);
        EXPECT_EQ(image.Pixel(side / 2, side / 2), Color::White());
        EXPECT_EQ(image.Pixel(1, 1).a, 0);
        int partial = 0;
        // Walks the middle row from the left edge to the centre, crossing the rim once. At side 32
        // the rim lies at 16 - 12.8 = 3.2, so pixel 3 is partly covered.
        for (int x = 0; x < side / 2; ++x) {
            const int a = image.Pixel(x, side / 2).a;
            partial += (a > 0 && a < 255) ? 1 : 0;
        }
        EXPECT_GE(partial, 1) << "edge should be anti-aliased";
        const int visible = test::VisiblePixels(image);
        // The area is pi times (0.4 * side) squared, about 515 pixels at side 32 with a margin of
        // 41. The margin is needed because partly covered rim pixels count in full.
        const double expected = 3.14159 * 0.16 * side * side;
        EXPECT_NEAR(visible, expected, expected * 0.08);
    }
}

TEST(ImageTest, SvgKeepsItsAspectInsideTheExactSize) {
    // The picture fills the width and is centred in height, so it takes rows 16 to 47 of 64.
    const Image image = Image::LoadSvg(RenderData("wide.svg"), 64, 64);
    ASSERT_EQ(image.Width(), 64);
    ASSERT_EQ(image.Height(), 64);
    EXPECT_EQ(image.Pixel(32, 4).a, 0);  // margin above the 64x32 picture
    EXPECT_EQ(image.Pixel(32, 32), (Color{0, 255, 0, 255}));
    EXPECT_EQ(image.Pixel(32, 60).a, 0);
}

TEST(ImageTest, BadFilesAreClearErrors) {
    const auto dir = test::TestOutputDir();
    std::ofstream(dir / "fake.png") << "not a png at all";
    std::ofstream(dir / "truncated.png") << "\x89PNG\r\n\x1a\n\0\0";
    struct Case {
        std::string name;
        std::function<void()> load;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"missing png", [] { Image::LoadPng("/nonexistent/a.png"); }, "/nonexistent/a.png"},
        {"not a png", [&] { Image::LoadPng(dir / "fake.png"); }, "Not a PNG file"},
        {"truncated png", [&] { Image::LoadPng(dir / "truncated.png"); }, "truncated.png"},
        {"missing svg", [] { Image::LoadSvg("/nonexistent/a.svg", 8, 8); }, "/nonexistent/a.svg"},
        {"broken svg", [] { Image::LoadSvg(RenderData("broken.svg"), 8, 8); }, "broken.svg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.load();
            // A non-fatal failure, so the remaining cases still run.
            ADD_FAILURE() << "expected GeneralError";
        } catch (const GeneralError& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
        }
    }
    EXPECT_THROW(Image::LoadSvg(RenderData("circle.svg"), 0, 8), ArgumentError);
    EXPECT_THROW(Image::LoadSvg(RenderData("circle.svg"), 8, 100000), ArgumentError);
    EXPECT_THROW(Image().SavePng(dir / "empty.png"), GeneralError);
}

}  // namespace
}  // namespace vora
