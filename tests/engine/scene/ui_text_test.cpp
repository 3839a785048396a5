/*
 * Renders text elements into an in-memory device and judges them by which pixel columns carry ink.
 * Stepping the engine draws through the fixture's render pass, after which the tests read the
 * pixels back. The render count tells whether a text was laid out again or its texture reused.
 */
#include "engine/scene/ui_text.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"

#include "engine/render/font_chain.hpp"
#include "engine/render/headless_render_device.hpp"
#include "engine/render/render_test_support.hpp"
#include "engine/scene/render_pass.hpp"
#include "scene_fixture.hpp"

namespace vora {
namespace {

class UiTextTest : public testing::SceneTest {
protected:
    // Loaded once for the suite, and before the first fixture exists, because each fixture's text
    // renderer dereferences the fonts while it is constructed.
    static void SetUpTestSuite() { fonts_ = FontChain::System(); }
    static void TearDownTestSuite() { fonts_.reset(); }

    UiText& MakeText(const std::string& value, TextAlign align) {
        Canvas& canvas = MakeCanvas();
        SceneObject& object = Make("Text", &canvas.Object());
        Place(object, {0, 1000, 1080, 600});  // pixels y 32..92
        UiText& text = object.AddComponent<UiText>(value);
        text.fontSize = 200;  // 20 px
        text.alignment = align;
        return text;
    }
    /// Columns [first, last] with visible ink in rows y0..y1.
    std::pair<int, int> Ink(const Image& image, int y0, int y1) {
        // Rows without ink leave last at -1, which is what the tests check to prove an area empty.
        int first = image.Width(), last = -1;
        for (int y = y0; y <= y1; ++y)
            for (int x = 0; x < image.Width(); ++x)
                if (image.Pixel(x, y).r > 100) first = std::min(first, x), last = std::max(last, x);
        return {first, last};
    }

    static inline std::unique_ptr<FontChain> fonts_;
    // Order matters: the text renderer takes the device, and the pass takes both, so each must be
    // constructed after what it refers to.
    HeadlessRenderDevice device_{{.width = kWidth, .height = kHeight}};
    TextRenderer texts_{device_, *fonts_};
    RenderPass pass_{engine, device_, &texts_, {.present = false}};
};

TEST_F(UiTextTest, DrawsInsideItsRectangleAndReusesItsTexture) {
    UiText& text = MakeText("Hi", TextAlign::Left);
    Step();
    Image image = device_.ReadPixels();
    auto [first, last] = Ink(image, 32, 55);
    EXPECT_GE(first, 0);
    EXPECT_LT(last, 40);
    EXPECT_EQ(Ink(image, 60, 191).second, -1);  // top-aligned: nothing below the first line
    EXPECT_EQ(text.RenderCount(), 1);

    // Colour and alpha reuse the texture; a new string lays out again.
    text.color = {255, 0, 0, 128};
    // Red at alpha 128 over a dark background still gives a red value of about 128, above the ink
    // threshold of 100.
    StepFrames(3);
    EXPECT_EQ(text.RenderCount(), 1);
    image = device_.ReadPixels();
    EXPECT_EQ(image.Pixel(Ink(image, 32, 55).first, 40).g, 0);
    text.text = "Hello";
    Step();
    EXPECT_EQ(text.RenderCount(), 2);
}

TEST_F(UiTextTest, AlignmentAndRightToLeftPlaceTheText) {
    UiText& text = MakeText("عدد 12", TextAlign::Right);
    text.rightToLeft = true;
    text.verticalAlignment = VerticalAlign::Bottom;
    Step();
    const Image image = device_.ReadPixels();
    // The rectangle is 60 px high and the text 20 px, so bottom alignment leaves the upper rows
    // empty.
    const auto [first, last] = Ink(image, 60, 92);
    EXPECT_GT(first, 50);
    EXPECT_GE(last, 100);
    EXPECT_EQ(Ink(image, 0, 55).second, -1);
}

TEST_F(UiTextTest, WithoutATextRendererTextsAreSkippedWithOneWarning) {
    // A second device and pass, since the fixture's own pass has a text renderer.
    HeadlessRenderDevice device({.width = kWidth, .height = kHeight});
    RenderPass plain(engine, device, nullptr, {.present = false});
    MakeText("Hi", TextAlign::Left);
    ScopedLogCapture capture;
    plain.Render();
    // The second frame skips the text again but must not repeat the warning.
    plain.Render();
    EXPECT_EQ(capture.Count("No text renderer"), 1);
}

}  // namespace
}  // namespace vora
