/*
 * Tests the render devices through their common interface: creation by driver name, drawing,
 * clipping, render targets, read-back and statistics. Most tests draw simple shapes on a 64x64
 * headless device, read the pixels back and probe points whose colour follows from the geometry. A
 * window device is compared with the headless one by drawing the same scene on both, and the null
 * device shows what remains when nothing is drawn. Clips and targets are bound by scoped objects,
 * so the blocks in the tests decide when the previous state returns.
 */
#include "engine/render/render_device.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include <cstdlib>
#include <string>

#include "engine/core/error.hpp"
#include "engine/render/golden_image.hpp"
#include "engine/render/headless_render_device.hpp"
#include "engine/render/null_render_device.hpp"
#include "engine/render/window_render_device.hpp"
#include "render_test_support.hpp"
#include "sprite_scene.hpp"
#include "support/window_display.hpp"

namespace vora {
namespace {

using test::Near;

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kGreen{0, 255, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};
constexpr Color kNone = Color::Transparent();

class HeadlessDeviceTest : public ::testing::Test {
protected:
    // The coordinates in the tests below assume this 64x64 size.
    HeadlessDeviceTest() : device_(RenderDeviceOptions{.width = 64, .height = 64}) {}

    // White is the default because a tint then comes out as the drawn colour. Tests that probe
    // close to an edge ask for Nearest, as linear scaling may soften it.
    TextureRef Solid(int w, int h, Color color = Color::White(), ScaleMode mode = ScaleMode::Linear) {
        return device_.CreateTexture(Image(w, h, color), {mode});
    }

    HeadlessRenderDevice device_;
};

TEST(RenderDeviceFactoryTest, CreatesDriversByName) {
    // The window driver is left out of the loop because it needs a display.
    for (const std::string& name : {std::string("headless"), std::string("null")}) {
        auto device = CreateRenderDevice(name, {.width = 30, .height = 40});
        EXPECT_EQ(device->DriverName(), name);
        EXPECT_EQ(device->OutputSize(), (Size{30, 40}));
        EXPECT_EQ(device->Window(), nullptr) << "off screen, no window";
    }
    // The order matters, since the error for an unknown driver lists the names in the same order.
    EXPECT_EQ(RenderDrivers().Names(), (std::vector<std::string>{"window", "headless", "null"}));
}

TEST(RenderDeviceFactoryTest, UnknownDriverNamesTheKnownOnes) {
    try {
        CreateRenderDevice("vulkan");
        FAIL() << "expected ArgumentError";
    } catch (const ArgumentError& error) {
        EXPECT_NE(std::string(error.what()).find("'vulkan' (known: window, headless, null)"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_THROW(CreateRenderDevice("headless", {.width = 0, .height = 10}), ArgumentError);
}

TEST(RenderDeviceFactoryTest, WindowWithoutDisplayIsAClearError) {
    const char* video = std::getenv("SDL_VIDEODRIVER");
    // The variable may be unset, so the null check has to come before the string is built. With
    // another video driver a window might open and the expected error would not come.
    if (!video || std::string(video) != "dummy") GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
    try {
        CreateRenderDevice("window", {.hidden = true});
        FAIL() << "the dummy video driver has no accelerated renderer";
    } catch (const GeneralError& error) {
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(std::string(error.what()).rfind("[Render] ", 0), 0u) << error.what();
    }
}

// Opens a real window: ctest runs it as engine_render.window, under xvfb-run.
TEST(WindowRenderDeviceTest, DrawsTheSamePictureAsHeadless) {
    // Declared before the window device so that it is destroyed after it.
    testing::WindowDisplay display;
    VORA_REQUIRE_DISPLAY(display);
    WindowRenderDevice window({.width = test::kSceneSize, .height = test::kSceneSize, .vsync = false});
    EXPECT_EQ(window.Window(), &window);
    EXPECT_GT(window.Window()->PixelScale(), 0.0f);
    // On such a display the output has more pixels than were asked for, and CompareImages throws
    // when the sizes differ.
    if (window.OutputSize() != Size{test::kSceneSize, test::kSceneSize}) GTEST_SKIP() << "high-DPI display";
    HeadlessRenderDevice headless({.width = test::kSceneSize, .height = test::kSceneSize});
    test::DrawSpriteScene(window);
    test::DrawSpriteScene(headless);
    // The pixels are read before Present, because a back buffer need not keep its content once it
    // has been presented.
    const ImageDifference difference = CompareImages(window.ReadPixels(), headless.ReadPixels(), 24);
    window.Present();
    // Rasterisers differ along anti-aliased and rotated edges only.
    EXPECT_LT(difference.Share(), 0.05) << difference.differingPixels << " pixels differ";
}

TEST_F(HeadlessDeviceTest, ClearFillAndOutline) {
    device_.Clear(kBlue);
    device_.FillRect({10, 10, 20, 20}, kRed);
    // The band lies inside the rectangle: with thickness 3 it takes columns 40 to 42 and 57 to 59.
    // Column 41 is therefore green and column 44 still blue.
    device_.OutlineRect({40, 40, 20, 20}, 3, kGreen);
    const Image picture = device_.ReadPixels();
    EXPECT_TRUE(Near(picture.Pixel(0, 0), kBlue));
    EXPECT_TRUE(Near(picture.Pixel(15, 15), kRed));
    EXPECT_TRUE(Near(picture.Pixel(30, 30), kBlue));  // right/bottom edges are exclusive
    EXPECT_TRUE(Near(picture.Pixel(41, 50), kGreen));
    EXPECT_TRUE(Near(picture.Pixel(58, 58), kGreen));
    EXPECT_TRUE(Near(picture.Pixel(50, 50), kBlue));  // inside the frame
    EXPECT_TRUE(Near(picture.Pixel(44, 50), kBlue));  // just inside the 3 px band
}

TEST_F(HeadlessDeviceTest, ClipRestrictsDrawingAndEmptyClipHidesAll) {
    device_.Clear(kNone);
    {
        ScopedClip clip(device_, Rect{0, 0, 16, 64});
        device_.FillRect({0, 0, 64, 64}, kRed);
    }
    // Leaving the block has ended the clip, and no clip was set before it, so none may remain.
    EXPECT_FALSE(device_.Clip().has_value());
    {
        // An empty rectangle must hide everything and not be taken for "no clip"; otherwise the
        // fill would turn both probed pixels green.
        ScopedClip clip(device_, Rect{40, 0, 0, 0});
        device_.FillRect({0, 0, 64, 64}, kGreen);
    }
    const Image picture = device_.ReadPixels();
    EXPECT_TRUE(Near(picture.Pixel(8, 30), kRed));
    EXPECT_TRUE(Near(picture.Pixel(20, 30), kNone));
}

// The gameplay picture is drawn off screen and shown inside another screen: a rotated, tinted sprite
// with an additive glow into a render target, then the target scaled onto the screen.
TEST_F(HeadlessDeviceTest, RotatedTintedSpriteAndGlowIntoRenderTarget) {
    TextureRef sprite = Solid(32, 32);
    TextureRef glow = Solid(8, 8);
    TextureRef target = device_.CreateTarget(64, 64);
    {
        // The new target is not cleared before drawing, so the empty corner checked below also
        // relies on it starting out transparent.
        ScopedRenderTarget bind(device_, target);
        EXPECT_EQ(device_.TargetSize(), (Size{64, 64}));
        // Half the diagonal of the square is 16 * 1.414 = 22.6, so the turned tip reaches up to
        // about y = 9.4 and (32, 14) is covered. The point (18, 18) is 14 + 14 = 28 away from the
        // centre along the axes, more than 22.6, and so falls outside.
        device_.Draw(*sprite, {16, 16, 32, 32}, {.tint = kRed, .angle = 45});
        // Additive blending adds the colour scaled by its alpha: 255 * 128 / 255 = 128 of green on
        // top of the full red.
        device_.Draw(*glow, {28, 28, 8, 8}, {.tint = kGreen.WithAlpha(128), .blend = BlendMode::Additive});
        // While the target is bound, this reads the target and not the screen.
        const Image picture = device_.ReadPixels();
        EXPECT_TRUE(Near(picture.Pixel(32, 14), kRed, 8));   // tip of the diamond, above the unrotated square
        EXPECT_TRUE(Near(picture.Pixel(18, 18), kNone, 8));  // corner of the unrotated square, now empty
        EXPECT_TRUE(Near(picture.Pixel(24, 32), kRed, 8));
        EXPECT_TRUE(Near(picture.Pixel(31, 31), Color{255, 128, 0, 255}, 4));  // red plus half green
    }
    // A null target stands for the device's own output, which the end of the block has restored.
    EXPECT_EQ(device_.Target(), nullptr);

    device_.Clear(kBlue);
    device_.Draw(*target, {0, 0, 32, 32});  // shown at half size in the top-left quarter
    const Image screen = device_.ReadPixels();
    // At half size, point (24, 32) of the target lands on (12, 16) of the screen.
    EXPECT_TRUE(Near(screen.Pixel(12, 16), kRed, 16));
    EXPECT_TRUE(Near(screen.Pixel(2, 2), kBlue, 8));    // transparent parts of the target show the screen
    EXPECT_TRUE(Near(screen.Pixel(48, 48), kBlue, 0));  // outside the picture
}

TEST_F(HeadlessDeviceTest, TintAlphaPivotAndFlip) {
    Image halves(2, 1);
    halves.SetPixel(0, 0, kRed);
    halves.SetPixel(1, 0, kBlue);
    // Nearest keeps a hard border between the two texels; linear scaling would mix red and blue
    // across the enlarged sprite.
    TextureRef sprite = device_.CreateTexture(halves, {ScaleMode::Nearest});
    TextureRef square = Solid(10, 10, Color::White(), ScaleMode::Nearest);

    device_.Clear(kNone);
    device_.Draw(*sprite, {0, 0, 20, 10}, {.flip = Flip::Horizontal});
    device_.FillRect({0, 20, 10, 10}, Color::Black());
    device_.Draw(*square, {0, 20, 10, 10}, {.tint = kGreen.WithAlpha(128)});
    // A quarter turn about the top-left corner swings the square to the left of its destination.
    device_.Draw(*square, {40, 40, 10, 10}, {.tint = kRed, .angle = 90, .pivot = FPoint{0, 0}});
    device_.Draw(*sprite, {20, 0, 20, 10}, {.source = Rect{1, 0, 1, 1}});

    const Image picture = device_.ReadPixels();
    // The flip puts blue into columns 0 to 9 and red into columns 10 to 19.
    EXPECT_TRUE(Near(picture.Pixel(3, 5), kBlue));
    EXPECT_TRUE(Near(picture.Pixel(16, 5), kRed));
    EXPECT_TRUE(Near(picture.Pixel(25, 5), kBlue));                     // source region: only the blue half
    EXPECT_TRUE(Near(picture.Pixel(5, 25), Color{0, 128, 0, 255}, 2));  // half green over black
    // Turned clockwise about (40, 40), the square covers columns 30 to 39 and rows 40 to 49, so
    // its unturned place must be empty.
    EXPECT_TRUE(Near(picture.Pixel(35, 45), kRed, 8));
    EXPECT_TRUE(Near(picture.Pixel(45, 45), kNone, 8));
}

// Quarter turns are drawn from turned copies of the texture; each must land where a turn of the
// destination about its centre puts it (clockwise on screen), whichever way the angle is written.
TEST_F(HeadlessDeviceTest, QuarterTurnsPutEachHalfWhereTheTurnTakesIt) {
    Image halves(2, 1);
    halves.SetPixel(0, 0, kRed);
    halves.SetPixel(1, 0, kBlue);
    TextureRef sprite = device_.CreateTexture(halves, {ScaleMode::Nearest});
    // The points are where the centres of the red and the blue half must lie after the turn.
    struct Case {
        double angle;
        FPoint red;
        FPoint blue;
    };
    // The 20x10 destination centred on (30, 30): red on the left before any turn.
    const Case cases[] = {{0, {25, 30}, {35, 30}},        {90, {30, 25}, {30, 35}},
                          {180, {35, 30}, {25, 30}},      {270, {30, 35}, {30, 25}},
                          {-90, {30, 35}, {30, 25}},      {450, {30, 25}, {30, 35}},
                          {89.99999, {30, 25}, {30, 35}}, {359.99999, {25, 30}, {35, 30}}};
    // Angles outside 0 to 360 must match their equivalents, -90 that of 270 and 450 that of 90.
    // Angles a hair short of a quarter turn must land like the full one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        device_.Clear(kNone);
        device_.Draw(*sprite, {20, 25, 20, 10}, {.angle = c.angle});
        const Image picture = device_.ReadPixels();
        EXPECT_TRUE(Near(picture.Pixel(static_cast<int>(c.red.x), static_cast<int>(c.red.y)), kRed, 8));
        EXPECT_TRUE(Near(picture.Pixel(static_cast<int>(c.blue.x), static_cast<int>(c.blue.y)), kBlue, 8));
        // Nothing outside the turned rectangle.
        const bool upright = static_cast<long>(std::lround(c.angle / 90.0)) % 2 == 0;
        // An even number of quarter turns leaves the rectangle on columns 20 to 39 and rows 25 to
        // 34, so (30, 22) is free. An odd number swaps the extents and frees (22, 30). For
        // example, 450 / 90 = 5 is odd.
        EXPECT_TRUE(Near(picture.Pixel(upright ? 30 : 22, upright ? 22 : 30), kNone, 8));
    }
}

TEST_F(HeadlessDeviceTest, ReadPixelsOfAnAreaAndScreenshotRoundTrip) {
    device_.Clear(kBlue);
    // Replace stores the colour together with its alpha of 200; blending would mix it with the
    // opaque blue.
    device_.FillRect({8, 8, 8, 8}, kRed.WithAlpha(200), BlendMode::Replace);
    // Starting at x = 4, only 60 of the 100 columns exist. Pixel (5, 5) of the part is (9, 9) on
    // the screen, inside the red square.
    const Image part = device_.ReadPixels(Rect{4, 4, 100, 8});  // clipped to the picture
    EXPECT_EQ(part.Width(), 60);
    EXPECT_EQ(part.Height(), 8);
    EXPECT_TRUE(Near(part.Pixel(5, 5), kRed.WithAlpha(200)));

    const auto file = test::TestOutputDir() / "shots/screen.png";
    device_.SaveScreenshot(file);
    EXPECT_EQ(Image::LoadPng(file), device_.ReadPixels());
}

TEST_F(HeadlessDeviceTest, RejectsMisusedTextures) {
    // A texture belongs to the device that created it, and drawing it on another is refused.
    NullRenderDevice other;
    TextureRef foreign = other.CreateTexture(Image(4, 4));
    EXPECT_THROW(device_.Draw(*foreign, {0, 0, 4, 4}), ArgumentError);
    TextureRef plain = Solid(4, 4);
    // A texture from CreateTexture cannot be drawn into; binding needs one from CreateTarget.
    EXPECT_THROW(device_.SetTarget(plain), ArgumentError);
    TextureRef target = device_.CreateTarget(4, 4);
    ScopedRenderTarget bind(device_, target);
    // The target is bound at this point, so this would read from and write to the same texture.
    EXPECT_THROW(device_.Draw(*target, {0, 0, 4, 4}), ArgumentError);
    EXPECT_THROW(device_.CreateTexture(Image()), ArgumentError);
}

TEST_F(HeadlessDeviceTest, TexturesMayOutliveTheirDevice) {
    // Declared outside the block so that the device is destroyed first.
    TextureRef kept;
    {
        HeadlessRenderDevice shortLived({.width = 8, .height = 8});
        kept = shortLived.CreateTexture(Image(4, 4));
    }
    EXPECT_EQ(kept->Width(), 4);
    kept.reset();  // frees the texture, then the renderer it kept alive
}

TEST(NullRenderDeviceTest, DrawsNothingButCountsDrawCalls) {
    NullRenderDevice device({.width = 20, .height = 10});
    TextureRef texture = device.CreateTexture(Image(3, 5));
    EXPECT_EQ(texture->Width(), 3);
    device.Clear(kRed);
    device.Draw(*texture, {0, 0, 3, 5});
    device.FillRect({0, 0, 5, 5}, kRed);
    // Draw and FillRect count as one call each, Clear does not count.
    EXPECT_EQ(device.Stats().drawCalls, 2);
    const Image picture = device.ReadPixels();
    // Reading back gives a blank picture of the output size, whatever was drawn before.
    EXPECT_EQ(picture, Image(20, 10));
    device.Present();
    // Present starts a new count of draw calls and adds one to the presented frames.
    EXPECT_EQ(device.Stats().drawCalls, 0);
    EXPECT_EQ(device.Stats().framesPresented, 1);

    TextureRef target = device.CreateTarget(6, 7);
    ScopedRenderTarget bind(device, target);
    // Even without drawing, the device tracks the bound target: the width is that of the target,
    // 6, and not 20.
    EXPECT_EQ(device.ReadPixels().Width(), 6);
    EXPECT_THROW(device.SetTarget(texture), ArgumentError);
}

}  // namespace
}  // namespace vora
