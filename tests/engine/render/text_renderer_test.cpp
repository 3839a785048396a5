/*
 * Tests turning text into pictures and textures, from layout through rasterising to drawing on a
 * headless device. The checks look at where visible pixels fall, since exact glyph shapes depend
 * on the fonts. Render keeps its textures in a cache keyed by text and layout style, with the
 * colour carried in the result instead, so one texture serves several colours.
 */
#include "engine/render/text_renderer.hpp"

#include <gtest/gtest.h>

#include "engine/render/headless_render_device.hpp"
#include "render_test_support.hpp"
#include "text_test_fonts.hpp"

namespace vora {
namespace {

using test::VisiblePixels;

class TextRendererTest : public test::TextTest {
protected:
    HeadlessRenderDevice device_{{.width = 400, .height = 120}};
};

// Bounding box of the visible pixels: x0, x1 (exclusive).
std::pair<int, int> InkColumns(const Image& image) {
    // Starts with an inverted range, so an image without visible pixels returns its width and 0.
    int x0 = image.Width();
    int x1 = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            // The comma puts both updates under the condition. The end is x + 1 because it is
            // exclusive.
            if (image.Pixel(x, y).a > 0) x0 = std::min(x0, x), x1 = std::max(x1, x + 1);
        }
    }
    return {x0, x1};
}

TEST_F(TextRendererTest, RendersLatinArabicAndMixedTextToTextures) {
    TextRenderer renderer(device_, *fonts_);
    for (const char* text : {"Hello", "مرحبا بالعالم", "عدد 123 نقطة"}) {
        SCOPED_TRACE(text);
        const TextStyle style{.pixelSize = 28, .color = Color{255, 200, 0, 255}};
        const RenderedText rendered = renderer.Render(text, style);
        ASSERT_NE(rendered.texture, nullptr);
        // Measure must agree with Render, so that callers can place text before drawing it.
        EXPECT_EQ(rendered.size, renderer.Measure(text, style));
        EXPECT_EQ(rendered.texture->Width(), rendered.size.width);

        // A transparent background makes each visible pixel on the screen part of the text.
        device_.Clear(Color::Transparent());
        DrawText(device_, rendered, {0, 0});
        const Image screen = device_.ReadPixels(Rect{0, 0, rendered.size.width, rendered.size.height});
        EXPECT_GT(VisiblePixels(screen), 100);
        // Somewhere the glyphs are fully covered and then show exactly the text colour.
        bool solid = false;
        // Both loop conditions test the flag, so the search stops at the first match.
        for (int y = 0; y < screen.Height() && !solid; ++y) {
            for (int x = 0; x < screen.Width() && !solid; ++x) solid = screen.Pixel(x, y) == style.color;
        }
        EXPECT_TRUE(solid);
    }
}

TEST_F(TextRendererTest, DigitsInArabicAppearBetweenTheWords) {
    TextRenderer renderer(device_, *fonts_);
    const TextLayout layout = renderer.Shaper().Layout("عدد 123 نقطة", {.pixelSize = 28});
    const Image image = renderer.Rasterize(layout, Color::White());
    // Runs are stored from left to right as seen. The digits stand between the two words in either
    // reading direction, hence index 1.
    const ShapedRun& digits = layout.lines[0].runs[1];
    ASSERT_EQ(digits.text, "123");
    int left = 0;
    int inside = 0;
    int right = 0;
    // Sorts each visible pixel by its column into left of, inside or right of the digit run, whose
    // x and width come from the layout. Ink in all three shows that words surround the digits.
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (image.Pixel(x, y).a == 0) continue;
            (x < digits.x ? left : x < digits.x + digits.width ? inside : right) += 1;
        }
    }
    EXPECT_GT(left, 50);
    EXPECT_GT(inside, 50);
    EXPECT_GT(right, 50);
}

TEST_F(TextRendererTest, AlignmentMovesTheInk) {
    TextRenderer renderer(device_, *fonts_);
    const auto left = InkColumns(renderer.RenderImage("i\nWWWWWW", {.align = TextAlign::Left}));
    const Image right = renderer.RenderImage("i\nWWWWWW", {.align = TextAlign::Right});
    // Only the top 30 rows are examined, to catch the narrow line with the "i". The line of W is
    // as wide as the box, so its ink would hide the shift.
    Image firstLine(right.Width(), 30);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < right.Width(); ++x) firstLine.SetPixel(x, y, right.Pixel(x, y));
    }
    EXPECT_LT(left.first, 10);
    EXPECT_GT(InkColumns(firstLine).first, right.Width() - 20);
}

TEST_F(TextRendererTest, CachesByTextAndLayoutButNotColour) {
    TextRenderer renderer(device_, *fonts_, {.maxEntries = 2});
    const RenderedText white = renderer.Render("Stars", {.color = Color::White()});
    const RenderedText red = renderer.Render("Stars", {.color = Color{255, 0, 0, 255}});
    // The same texture for both colours shows that colour is no part of the cache key.
    EXPECT_EQ(white.texture, red.texture);
    EXPECT_EQ(red.color, (Color{255, 0, 0, 255}));
    // Another pixel size changes the layout and needs its own entry, which fills the cache of two.
    EXPECT_NE(renderer.Render("Stars", {.pixelSize = 20}).texture, white.texture);
    EXPECT_EQ(renderer.CachedCount(), 2u);

    // An empty style matches the first entry's layout, so this is a cache hit that makes the 20 px
    // entry the oldest.
    renderer.Render("Stars", {});  // most recent again
    renderer.Render("Coins", {});  // evicts the 20 px entry
    EXPECT_EQ(renderer.CachedCount(), 2u);
    EXPECT_EQ(renderer.Render("Stars", {}).texture, white.texture);
    EXPECT_GT(renderer.CachedBytes(), 0u);
    renderer.ClearCache();
    EXPECT_EQ(renderer.CachedBytes(), 0u);
}

TEST_F(TextRendererTest, EmptyTextHasASizeButNoTexture) {
    TextRenderer renderer(device_, *fonts_);
    const RenderedText empty = renderer.Render("", {});
    EXPECT_EQ(empty.texture, nullptr);
    EXPECT_EQ(empty.size.width, 0);
    // An empty text still has the height of a line, so it keeps its place among other lines.
    EXPECT_GT(empty.size.height, 0);
    DrawText(device_, empty, {0, 0});  // nothing to draw, no error
    EXPECT_EQ(device_.Stats().drawCalls, 0);
}

}  // namespace
}  // namespace vora
