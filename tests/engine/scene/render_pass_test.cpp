/*
 * Draws small scenes through the render pass into a headless device and checks single pixels of
 * the result. Each test builds cameras, sprites and canvases, runs a step so that the pass draws,
 * and reads the frame back. Sample points are chosen inside or just outside the shapes, so a wrong
 * order, clip, fade or transform changes the colour found there. World (x, y) lands on pixel (54 +
 * 10x, 96 - 10y), and a canvas unit is a tenth of a pixel, counted up from the bottom.
 */
#include "engine/scene/render_pass.hpp"

#include <gtest/gtest.h>

#include "engine/render/headless_render_device.hpp"
#include "engine/render/render_test_support.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/canvas_group.hpp"
#include "engine/scene/raw_image.hpp"
#include "engine/scene/rect_mask.hpp"
#include "engine/scene/sprite_renderer.hpp"
#include "engine/scene/transform.hpp"
#include "scene_fixture.hpp"

namespace vora {
namespace {

using test::Near;
using testing::kBlue;
using testing::kGreen;
using testing::kRed;

/// A headless 108x192 screen drawn by a render pass that does not present, so pixels can be read.
class RenderPassTest : public testing::SceneTest {
protected:
    /// A camera showing 19.2 units of height: 10 pixels a unit, (0, 0) at the screen centre.
    Camera& MakeCamera(const std::string& name, Color background, int depth = 0) {
        SceneObject& object = Make(name);
        object.AddComponent<Transform>();
        Camera& camera = object.AddComponent<Camera>();
        // Half of the visible height, so 192 pixels over 19.2 units gives 10 pixels a unit.
        camera.orthographicSize = 9.6f;
        camera.backgroundColor = background;
        camera.depth = depth;
        return camera;
    }
    /// A two-unit square sprite.
    SpriteRenderer& MakeSprite(const std::string& name, Vec2 position, Color color, int order) {
        SceneObject& object = Make(name);
        object.AddComponent<Transform>(position);
        auto& sprite = object.AddComponent<SpriteRenderer>();
        // 20 texels at 10 per unit make the two units, which this camera shows as 20 screen
        // pixels. The texture is white so that the tint alone sets the colour.
        sprite.sprite = {white_, std::nullopt, 10.0f};
        sprite.color = color;
        sprite.sortingOrder = order;
        return sprite;
    }
    // Reading has to follow the step, which is when the pass draws the current state of the scene.
    Image Frame() {
        Step();
        return device_.ReadPixels();
    }

    // Declared before the pass and the texture, which are both made from it; members are destroyed
    // in reverse order, so the device outlives them.
    HeadlessRenderDevice device_{{.width = kWidth, .height = kHeight}};
    RenderPass pass_{engine, device_, nullptr, {.present = false}};
    TextureRef white_ = device_.CreateTexture(Image(20, 20, Color::White()));
};

// Objects are created out of drawing order on purpose in effect: the front sprite and the front
// canvas come first, so creation order cannot give the expected picture.
TEST_F(RenderPassTest, CamerasDrawSpritesByOrderThenCanvasesBySortingOrder) {
    Camera& camera = MakeCamera("Main", kBlue);
    // Clears bit 3 and leaves the other layers visible, so the sprite put on layer 3 is skipped.
    camera.cullingMask = ~(1u << 3);
    MakeSprite("Top", {0, 0}, kRed, 5);
    MakeSprite("Below", {0.5f, 0}, kGreen, 1);
    MakeSprite("Culled", {-3, 0}, kRed, 0).layer = 3;
    SpriteRenderer& hidden = MakeSprite("Disabled", {3, 3}, kRed, 0);
    hidden.SetEnabled(false);

    Canvas& front = MakeCanvas("Front", 1);
    Canvas& back = MakeCanvas("Back", -1);
    Canvas& middle = MakeCanvas("Middle", 0);
    // 300 canvas units are the bottom 30 pixel rows, 162 to 192. The green box ends at pixel x 54,
    // so x 20 shows the front canvas and x 80 the middle one.
    Box("Green", front.Object(), {0, 0, 540, 300}, kGreen);
    Box("Red", back.Object(), {0, 0, 1080, 300}, kRed);
    Box("White", middle.Object(), {0, 0, 1080, 300}, Color::White());

    const Image image = Frame();
    EXPECT_TRUE(Near(image.Pixel(54, 96), kRed));             // order 5 over order 1
    EXPECT_TRUE(Near(image.Pixel(67, 96), kGreen));           // the uncovered part of order 1
    EXPECT_TRUE(Near(image.Pixel(24, 96), kBlue));            // culled layer
    EXPECT_TRUE(Near(image.Pixel(84, 66), kBlue));            // disabled renderer
    EXPECT_TRUE(Near(image.Pixel(20, 185), kGreen));          // canvas 1 over canvas 0
    EXPECT_TRUE(Near(image.Pixel(80, 185), Color::White()));  // canvas 0 over canvas -1
    EXPECT_EQ(pass_.Stats().cameras, 1);
    // Top and Below count; the culled and the disabled sprite do not.
    EXPECT_EQ(pass_.Stats().renderers, 2);
    EXPECT_EQ(pass_.Stats().canvases, 3);
}

// The sprite covers pixels 44 to 64 across and 86 to 106 down, so samples 6 pixels from its centre
// at (54, 96) fall well inside either half.
TEST_F(RenderPassTest, RotatedAndMirroredSpritesKeepTheirPlace) {
    MakeCamera("Main", Color::Black());
    // A half-red, half-green texture shows which way it is drawn.
    Image picture(20, 20, kRed);
    for (int y = 0; y < 20; ++y)
        for (int x = 10; x < 20; ++x) picture.SetPixel(x, y, kGreen);
    SpriteRenderer& sprite = MakeSprite("Sprite", {0, 0}, Color::White(), 0);
    // Nearest sampling keeps the edge between the halves sharp instead of blending red into green.
    sprite.sprite.texture = device_.CreateTexture(picture, {.scaleMode = ScaleMode::Nearest});
    auto& transform = *sprite.Object().GetComponent<Transform>();

    struct Case {
        float rotation;
        Vec2 scale;
        bool flipX;
        FPoint redAt, greenAt;
    };
    for (const Case& c : {Case{0, {1, 1}, false, {48, 96}, {60, 96}},
                          Case{90, {1, 1}, false, {54, 102}, {54, 90}},  // right half turns up
                          Case{0, {-1, 1}, false, {60, 96}, {48, 96}},   // mirrored by scale
                          Case{0, {1, 1}, true, {60, 96}, {48, 96}}}) {
        SCOPED_TRACE(::testing::Message() << c.rotation << " " << c.scale.x << " " << c.flipX);
        // Each case sets rotation, scale and flip together, so nothing carries over from the case
        // before.
        transform.SetLocalRotation(c.rotation);
        transform.SetLocalScale(c.scale);
        sprite.flipX = c.flipX;
        const Image image = Frame();
        EXPECT_TRUE(Near(image.Pixel(static_cast<int>(c.redAt.x), static_cast<int>(c.redAt.y)), kRed));
        EXPECT_TRUE(Near(image.Pixel(static_cast<int>(c.greenAt.x), static_cast<int>(c.greenAt.y)), kGreen));
    }
}

// With no camera in the scene the uncovered parts are black, which is what the clipped and faded
// pixels are compared against.
TEST_F(RenderPassTest, MasksClipAndCanvasGroupsFadeTheirSubtrees) {
    Canvas& canvas = MakeCanvas();
    SceneObject& panel = Make("Panel", &canvas.Object());
    Place(panel, {0, 1000, 1080, 500});  // pixels y 42..92
    panel.AddComponent<RectMask>();
    // The position is relative to the panel at y 1000, so -1000 brings the box back to the canvas
    // bottom. Rows 30 and 120 lie inside the box but outside the mask.
    Box("Inside", panel, {0, -1000, 1080, 1920}, kRed);  // covers the whole canvas, clipped

    SceneObject& faded = Make("Faded", &canvas.Object());
    Place(faded, {0, 0, 1080, 300});
    faded.AddComponent<CanvasGroup>().alpha = 0.5f;
    SceneObject& inner = Make("Inner", &faded);
    Place(inner, {0, 0, 1080, 300});
    // Nested groups multiply: 0.5 * 0.5 = 0.25, and white at a quarter over black is about 64.
    inner.AddComponent<CanvasGroup>().alpha = 0.5f;
    Box("Quarter", inner, {0, 0, 1080, 300}, Color::White());

    SceneObject& sub = Make("SubCanvas", &canvas.Object());
    Place(sub, {0, 400, 1080, 200});
    Canvas& subCanvas = sub.AddComponent<Canvas>();
    Box("SubBox", sub, {0, 0, 1080, 200}, kGreen);  // pixels y 132..152

    Image image = Frame();
    EXPECT_TRUE(Near(image.Pixel(54, 60), kRed));
    EXPECT_TRUE(Near(image.Pixel(54, 30), Color::Black()));
    EXPECT_TRUE(Near(image.Pixel(54, 120), Color::Black()));
    EXPECT_TRUE(Near(image.Pixel(54, 185), Color{64, 64, 64, 255}, 3));
    EXPECT_TRUE(Near(image.Pixel(54, 140), kGreen));

    // Disabling the nested canvas hides its box, and an alpha of 0 on the outer group hides the
    // inner one whatever its own alpha is. The masked panel beside them must stay as it was.
    subCanvas.SetEnabled(false);
    faded.GetComponent<CanvasGroup>()->alpha = 0.0f;
    image = Frame();
    EXPECT_TRUE(Near(image.Pixel(54, 140), Color::Black()));
    EXPECT_TRUE(Near(image.Pixel(54, 185), Color::Black()));
    EXPECT_TRUE(Near(image.Pixel(54, 60), kRed));
}

// Each camera sees one layer, so the red tile can reach the screen only by way of the texture.
TEST_F(RenderPassTest, CameraIntoATextureIsShownByARawImage) {
    Camera& main = MakeCamera("Main", kBlue);
    main.cullingMask = 1u << 0;
    Camera& gameplay = MakeCamera("GameplayCamera", kGreen);
    gameplay.cullingMask = 1u << 1;
    gameplay.depth = 10;  // drawn before the screen camera anyway: it has a target
    gameplay.targetTexture = device_.CreateTarget(kWidth, kHeight);
    MakeSprite("Tile", {0, 0}, kRed, 0).layer = 1;

    Canvas& canvas = MakeCanvas();
    SceneObject& pictureObject = Make("Picture", &canvas.Object());
    auto& rt = pictureObject.AddComponent<RectTransform>();
    // Full stretch with no size delta makes the picture cover the whole canvas, so its corner
    // pixel (5, 5) shows the gameplay camera's background.
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
    auto& picture = pictureObject.AddComponent<RawImage>();
    picture.texture = gameplay.targetTexture;

    Image image = Frame();
    EXPECT_TRUE(Near(image.Pixel(54, 96), kRed));
    EXPECT_TRUE(Near(image.Pixel(5, 5), kGreen));
    EXPECT_EQ(pass_.Stats().cameras, 2);

    // Without the picture the main camera's own view comes out from behind it.
    pictureObject.SetActive(false);
    image = Frame();
    EXPECT_TRUE(Near(image.Pixel(54, 96), kBlue));  // the main camera does not see layer 1
}

TEST_F(RenderPassTest, PlainImagesFitSpritesAndTheScreenIsClearedWithoutCameras) {
    Canvas& canvas = MakeCanvas();
    UiImage& image = Box("Fitted", canvas.Object(), {0, 0, 1080, 1920}, Color::White());
    image.sprite.texture = device_.CreateTexture(Image(10, 5, kRed));  // 2:1 in a 9:16 rectangle
    // The width limits the fit: 1080 wide at 2:1 is 540 high, centred at (1920 - 540) / 2 = 690.
    // In pixels that is rows 69 to 123, so rows 60 and 130 fall just outside.
    image.preserveAspect = true;
    const Image frame = Frame();
    EXPECT_TRUE(Near(frame.Pixel(54, 96), kRed));
    EXPECT_TRUE(Near(frame.Pixel(54, 60), Color::Black()));  // above the fitted 108x54 picture
    EXPECT_TRUE(Near(frame.Pixel(54, 130), Color::Black()));
    // The same rectangle is asked for directly, in canvas units, so the fit is checked apart from
    // the drawing.
    EXPECT_EQ(image.DrawnRect({0, 0, 1080, 1920}), (Rect2D{0, 690, 1080, 540}));
}

}  // namespace
}  // namespace vora
