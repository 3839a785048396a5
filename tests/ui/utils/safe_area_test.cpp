/*
 * Checks that a rect fitted to the screen's safe area gets the right offsets in canvas units,
 * first for fixed insets and then after the screen changes size. The safe area is set globally, so
 * it has to be reset after each test or it would leak into later ones. Offsets are the insets in
 * pixels times the canvas units per pixel.
 */
#include "ui/utils/safe_area.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene_fixture.hpp"
#include "engine/scene/screen_safe_area.hpp"

namespace vora {
namespace {

// The safe rect is measured downwards from the top, while the offsets point upwards, so a top
// inset gives a negative offsetMax.y and a bottom inset a positive offsetMin.y.
struct SafeCase {
    const char* name;
    Rect safe;  // screen pixels, y down, on the 108x192 screen
    bool ignoreTop;
    Vec2 offsetMin;
    Vec2 offsetMax;
};

class SafeAreaTest : public testing::SceneTest, public ::testing::WithParamInterface<SafeCase> {
protected:
    ~SafeAreaTest() override { ScreenSafeArea::Set(std::nullopt); }
};

TEST_P(SafeAreaTest, StretchesOverTheSafeAreaInCanvasUnits) {
    const SafeCase& c = GetParam();
    ScreenSafeArea::Set(c.safe);
    Canvas& canvas = MakeCanvas();  // 1080 units over 108 pixels: 10 units a pixel
    SceneObject& object = Make("Safe", &canvas.Object());
    // Kept inactive until ignoreTop is set, so the first layout already uses it.
    object.SetActive(false);
    auto& rect = object.AddComponent<RectTransform>();
    object.AddComponent<SafeArea>().ignoreTop = c.ignoreTop;
    object.SetActive(true);
    Step();
    EXPECT_EQ(rect.AnchorMin(), (Vec2{0, 0}));
    EXPECT_EQ(rect.AnchorMax(), (Vec2{1, 1}));
    EXPECT_EQ(rect.Pivot(), (Vec2{0, 1}));
    EXPECT_NEAR(rect.OffsetMin().x, c.offsetMin.x, 1e-3);
    EXPECT_NEAR(rect.OffsetMin().y, c.offsetMin.y, 1e-3);
    EXPECT_NEAR(rect.OffsetMax().x, c.offsetMax.x, 1e-3);
    EXPECT_NEAR(rect.OffsetMax().y, c.offsetMax.y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Screen, SafeAreaTest,
    ::testing::Values(SafeCase{"WholeScreen", {0, 0, 108, 192}, false, {0, 0}, {0, 0}},
                      // 12 px notch at the top, 5 px home bar at the bottom.
                      SafeCase{"Notched", {0, 12, 108, 175}, false, {0, 50}, {0, -120}},
                      SafeCase{"NotchedIgnoringTop", {0, 12, 108, 175}, true, {0, 50}, {0, 0}},
                      SafeCase{"RoundedSides", {4, 0, 100, 192}, false, {40, 0}, {-40, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SafeAreaOffsetsTest, RelaysOutWhenTheScreenChanges) {
    ManualClock clock;
    Engine engine(clock);
    engine.GetScreen().SetSize(100, 200);
    auto& canvasObject = engine.Scenes().CreateObject("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Canvas>();
    SceneObject& object = engine.Scenes().CreateObject("Safe", &canvasObject);
    auto& rect = object.AddComponent<RectTransform>();
    auto& safe = object.AddComponent<SafeArea>();
    ScreenSafeArea::Set(Rect{0, 20, 100, 180});
    clock.Advance(0.1);
    engine.Loop().RunFrame();
    const float first = rect.OffsetMax().y;
    engine.GetScreen().SetSize(200, 400);
    ScreenSafeArea::Set(Rect{0, 30, 200, 370});
    clock.Advance(0.1);
    engine.Loop().RunFrame();
    EXPECT_EQ(safe.width, 200);
    // 1080 units over 100 pixels are 10.8 units a pixel, so the 20 px inset gives -216. On the
    // wider screen 30 px give only -162.
    EXPECT_NEAR(first, -20 * 10.8f, 1e-3);
    EXPECT_NEAR(rect.OffsetMax().y, -30 * 5.4f, 1e-3);  // 1080 canvas units over 200 pixels
    // A plain TEST has no fixture destructor to do this reset.
    ScreenSafeArea::Set(std::nullopt);
}

}  // namespace
}  // namespace vora
