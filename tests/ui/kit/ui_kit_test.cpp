// The interface kit: sprites that never take a screen down, root canvases as asked for, and the
// window layer's objects in the order the window model and the fade expect them.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/scene/scene_fixture.hpp"
#include "ui/kit/panel_palette.hpp"
#include "ui/kit/root_canvas.hpp"
#include "ui/kit/ui_images.hpp"
#include "ui/kit/ui_rects.hpp"
#include "ui/kit/ui_sprites.hpp"
#include "ui/kit/window_layer.hpp"
#include "ui/windows/window_canvas.hpp"
#include "ui/windows/window_fade.hpp"

namespace vora::testing {
namespace {

/// A texture that belongs to no device; enough to tell one sprite from none.
class FakeTexture : public Texture {
public:
    FakeTexture() : Texture(8, 4, false) {}
};

TEST(UiSprites, LoadsByNameAndSizeAndLeavesAPlainShapeWhenALoadFails) {
    // Filled by the loader through a reference, so it has to be declared before the sprites and
    // outlive them.
    std::vector<std::string> asked;
    const UiSprites sprites([&asked](const std::string& name, int pixels) -> TextureRef {
        asked.push_back(name + "@" + std::to_string(pixels));
        // The two ways a load can fail: an exception and a null texture. Get must turn both into
        // an empty sprite and let neither reach the caller.
        if (name == "broken") throw std::runtime_error("bad SVG");
        if (name == "missing") return nullptr;
        return std::make_shared<FakeTexture>();
    });
    ScopedLogCapture log;
    EXPECT_TRUE(sprites.Get("icon_coin", 96));
    EXPECT_FALSE(sprites.Get("missing", 48));
    EXPECT_FALSE(sprites.Get("broken", 128));
    EXPECT_EQ(asked, (std::vector<std::string>{"icon_coin@96", "missing@48", "broken@128"}));
    // Three loads, two failures, one message: the loader that threw is reported with its reason,
    // while a null texture passes silently.
    EXPECT_EQ(log.Count("not loaded"), 1);
    EXPECT_TRUE(log.Contains("[UI] Sprite 'broken' not loaded: bad SVG"));

    // Default-constructed sprites have no loader. They test as false, and a lookup still returns
    // an empty texture.
    const UiSprites none;
    EXPECT_FALSE(none);
    EXPECT_FALSE(none.Texture("icon_coin", 96));
}

class UiKitTest : public SceneTest {};

TEST_F(UiKitTest, IconsKeepTheirAspectOnlyWithASpriteAndTakeNoTouches) {
    const UiSprites sprites([](const std::string& name, int) -> TextureRef {
        // Knows a single name and returns null for the rest, so the two icons below differ only in
        // whether a sprite was found.
        return name == "icon_coin" ? std::make_shared<FakeTexture>() : nullptr;
    });
    SceneObject& canvas = MakeCanvas().Object();
    UiImage& coin = AddIcon(AddStretched(canvas, "Coin").Object(), sprites, "icon_coin", 96, kRed);
    EXPECT_TRUE(coin.sprite);
    EXPECT_TRUE(coin.preserveAspect);
    EXPECT_FALSE(coin.raycastTarget);
    EXPECT_EQ(coin.color, kRed);
    // Without a sprite there is no aspect to keep, so the flag stays off and the image remains a
    // plain coloured shape.
    UiImage& lock = AddIcon(AddStretched(canvas, "Lock").Object(), sprites, "icon_lock", 96, kRed);
    EXPECT_FALSE(lock.sprite);
    EXPECT_FALSE(lock.preserveAspect);
}

TEST_F(UiKitTest, RootCanvasesTakeTheirOptions) {
    SceneObject& plain = MakeRootCanvas(engine.Scenes(), "Plain");
    EXPECT_NE(plain.GetComponent<GraphicRaycaster>(), nullptr);
    EXPECT_EQ(plain.GetComponent<Canvas>()->sortingOrder, 0);
    EXPECT_FALSE(plain.SurvivesSceneLoads());
    EXPECT_TRUE(plain.ActiveSelf());

    // Each option is set to the opposite of what the plain canvas above shows, so an option that
    // is ignored fails its own check.
    SceneObject& overlay = MakeRootCanvas(
        engine.Scenes(), "Overlay",
        {.sortingOrder = 100, .raycaster = false, .surviveSceneLoads = true, .inactive = true});
    EXPECT_EQ(overlay.GetComponent<GraphicRaycaster>(), nullptr);
    EXPECT_EQ(overlay.GetComponent<Canvas>()->sortingOrder, 100);
    EXPECT_TRUE(overlay.SurvivesSceneLoads());
    EXPECT_FALSE(overlay.ActiveSelf());
}

TEST_F(UiKitTest, TheWindowLayerFillsItsCanvasWithTheFadeFirst) {
    SceneObject& canvas = MakeCanvas("WindowCanvas").Object();
    const WindowLayer layer = AddWindowLayer(canvas);
    ASSERT_NE(layer.canvas, nullptr);
    ASSERT_NE(layer.fade, nullptr);
    SceneObject& windows = layer.canvas->Object();
    EXPECT_EQ(windows.Parent(), &canvas);
    // The fade has to be the first child, so that windows added to the layer later come after it
    // in child order.
    EXPECT_EQ(windows.Children().front(), &layer.fade->Object());
    EXPECT_NE(layer.fade->Object().GetComponent<UiImage>(), nullptr);
    // One frame runs before any rectangle is read.
    Step();
    const Rect2D whole = canvas.GetComponent<RectTransform>()->Rect();
    for (SceneObject* object : {&windows, &layer.fade->Object()}) {
        const Rect2D rect = object->GetComponent<RectTransform>()->Rect();
        EXPECT_FLOAT_EQ(rect.width, whole.width) << object->Name();
        EXPECT_FLOAT_EQ(rect.height, whole.height) << object->Name();
    }
}

TEST_F(UiKitTest, FixedRectanglesPutTheirPivotAtTheAnchor) {
    SceneObject& canvas = MakeCanvas().Object();  // 1080x1920 canvas units
    // Anchor and pivot are both the top left corner and y grows upwards, so the offset {260, -40}
    // puts the card's left edge at 260 and its top edge at 1920 - 40 = 1880.
    RectTransform& card = AddFixed(canvas, "Card", {0, 1}, {260, -40}, {560, 90}, {0, 1});
    // 60 below the top, 120 high, with 40 free on both sides: the width is 1080 - 2 * 40 = 1000
    // and the top edge lies at 1860.
    RectTransform& band = AddTopBand(canvas, "Band", 60, 120, 40);
    Step();
    const Rect2D c = card.GetWorldRect();
    EXPECT_FLOAT_EQ(c.x, 260);
    EXPECT_FLOAT_EQ(c.YMax(), 1920 - 40);
    EXPECT_FLOAT_EQ(c.width, 560);
    const Rect2D b = band.GetWorldRect();
    EXPECT_FLOAT_EQ(b.x, 40);
    EXPECT_FLOAT_EQ(b.width, 1000);
    EXPECT_FLOAT_EQ(b.YMax(), 1920 - 60);
    EXPECT_FLOAT_EQ(b.height, 120);
}

TEST(PanelPalette, ShadesFromABoardAreOpaqueAndLighterUpwards) {
    // The board's alpha of 128 must not carry over: every shade comes out with 255. Channels are
    // rounded to the nearest value, for example blue in the panel: 44 + 0.05 * (255 - 44) = 54.55,
    // which gives 55.
    const PanelPalette shades = PanelPalette::FromBoard({27, 34, 44, 128});
    EXPECT_EQ(shades.screen, (Color{27, 34, 44, 255}));
    EXPECT_EQ(shades.panel, (Color{38, 45, 55, 255}));   // 5% towards white
    EXPECT_EQ(shades.raised, (Color{52, 58, 67, 255}));  // 11% towards white
    EXPECT_EQ(shades.window, shades.raised);
}

}  // namespace
}  // namespace vora::testing
