/*
 * Checks where rectangles end up on a canvas and how the canvas scales itself to the screen. Each
 * layout case gives anchors, pivot, offset and size, then reads the world rectangle on two
 * screens, so that stretching and pinning can be told apart. Further tests follow a child through
 * its parent's rectangle and scale, and compare the scale factor with ratios against a 1080x1920
 * reference. Layout is read straight after a change, with no step in between.
 */
#include "engine/scene/rect_transform.hpp"

#include <gtest/gtest.h>

#include "scene_fixture.hpp"

namespace vora {
namespace {

// Size is the span between the anchors plus sizeDelta. The pivot point sits at the anchors,
// blended by the pivot where they differ, plus anchoredPosition.
struct LayoutCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect2D tall;    // world rectangle on a 1080x1920 screen
    Rect2D longer;  // world rectangle on a 1080x2400 screen (canvas matches width)
};

class RectTransformTest : public testing::SceneTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RectTransformTest, LaysOutInsideTheCanvasAtTwoScreenSizes) {
    const LayoutCase& c = GetParam();
    Canvas& canvas = MakeCanvas();
    SceneObject& object = Make("Element", &canvas.Object());
    auto& rt = object.AddComponent<RectTransform>();
    rt.SetAnchors(c.anchorMin, c.anchorMax);
    rt.SetPivot(c.pivot);
    rt.SetAnchoredPosition(c.anchoredPosition);
    rt.SetSizeDelta(c.sizeDelta);

    // Both screens are 1080 wide, so the canvas scale stays 1 and only the canvas height changes,
    // from 1920 to 2400. Resizing alone must move the rectangle, as nothing here asks for a new
    // layout.
    for (auto [w, h, expected] : {std::tuple{1080, 1920, c.tall}, std::tuple{1080, 2400, c.longer}}) {
        SCOPED_TRACE(h);
        engine.GetScreen().SetSize(w, h);
        EXPECT_EQ(rt.GetWorldRect(), expected);
    }
}

// StretchedWithMargins on the tall screen: the size is 1080 - 100 by 1920 - 300, or 980x1620,
// centred on (540, 960 - 50), so the lower-left corner is (50, 100). On the longer screen the
// height grows to 2100 and the margins stay. TopRightCorner has its pivot at (1080 - 10, 1920 -
// 20), which puts its lower left at (870, 1800). BottomBarStretchedAcross lies wholly below the
// screen, so rectangles are not clamped to the canvas.
INSTANTIATE_TEST_SUITE_P(Anchors, RectTransformTest,
                         ::testing::Values(LayoutCase{"Stretched",
                                                      {0, 0},
                                                      {1, 1},
                                                      {0.5f, 0.5f},
                                                      {0, 0},
                                                      {0, 0},
                                                      {0, 0, 1080, 1920},
                                                      {0, 0, 1080, 2400}},
                                           LayoutCase{"StretchedWithMargins",
                                                      {0, 0},
                                                      {1, 1},
                                                      {0.5f, 0.5f},
                                                      {0, -50},
                                                      {-100, -300},
                                                      {50, 100, 980, 1620},
                                                      {50, 100, 980, 2100}},
                                           LayoutCase{"TopRightCorner",
                                                      {1, 1},
                                                      {1, 1},
                                                      {1, 1},
                                                      {-10, -20},
                                                      {200, 100},
                                                      {870, 1800, 200, 100},
                                                      {870, 2280, 200, 100}},
                                           LayoutCase{"Centred",
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0, 100},
                                                      {400, 200},
                                                      {340, 960, 400, 200},
                                                      {340, 1200, 400, 200}},
                                           LayoutCase{"BottomBarStretchedAcross",
                                                      {0, 0},
                                                      {1, 0},
                                                      {0.5f, 0},
                                                      {0, -600},
                                                      {0, 360},
                                                      {0, -600, 1080, 360},
                                                      {0, -600, 1080, 360}}),
                         [](const auto& info) { return std::string(info.param.name); });

using RectTransformLayoutTest = testing::SceneTest;

TEST_F(RectTransformLayoutTest, ChildrenFollowTheirParentsRectangleAndTransform) {
    Canvas& canvas = MakeCanvas();
    SceneObject& panel = Make("Panel", &canvas.Object());
    RectTransform& panelRt = Place(panel, {100, 200, 400, 300});
    SceneObject& child = Make("Child", &panel);
    auto& childRt = child.AddComponent<RectTransform>();
    childRt.SetAnchors({0, 0}, {1, 1});
    // The offsets move the lower-left and upper-right corners from their anchors, so with full
    // stretch they act as a margin of 10 on each side.
    childRt.SetOffsets({10, 10}, {-10, -10});
    EXPECT_EQ(childRt.GetWorldRect(), (Rect2D{110, 210, 380, 280}));
    EXPECT_EQ(childRt.Size(), (Vec2{380, 280}));

    // Scaling the panel about its pivot (lower left) scales the child with it.
    panelRt.SetLocalScale({2, 2});
    // The margin is scaled along with the size: 100 + 10 * 2 = 120 and 200 + 10 * 2 = 220, with
    // 380x280 doubled to 760x560.
    EXPECT_EQ(childRt.GetWorldRect(), (Rect2D{120, 220, 760, 560}));

    // Local position and anchored position are two views of one value.
    childRt.SetLocalPosition({0, 0});
    EXPECT_EQ(childRt.LocalPosition(), (Vec2{0, 0}));
    // Local position counts from the panel's pivot at its lower left, anchored position from the
    // middle of the stretched anchors at (200, 150), hence the difference.
    EXPECT_EQ(childRt.AnchoredPosition(), (Vec2{-200, -150}));
    // With stretched anchors the size has to be reached through a negative size delta, 100 - 400
    // and 50 - 300. Size is in the rectangle's own units, so the panel's scale of 2 does not show
    // in it.
    childRt.SetSize({100, 50});
    EXPECT_EQ(childRt.Size(), (Vec2{100, 50}));
}

// A screen size and match value with the scale factor they must give.
struct ScaleCase {
    int width, height;
    float match;
    float scale;
};

TEST_F(RectTransformLayoutTest, CanvasScalesFromTheReferenceResolution) {
    Canvas& canvas = MakeCanvas();
    // Match 0 takes the width ratio, 720 / 1080 = 2/3, and match 1 the height ratio, 1920 / 1920 =
    // 1. The case in between has ratios 2 and 0.5 and expects 1, their geometric mean; a plain
    // average would give 1.25.
    for (const ScaleCase& c :
         {ScaleCase{1080, 1920, 0, 1.0f}, ScaleCase{540, 960, 0, 0.5f}, ScaleCase{720, 1920, 0, 2.0f / 3.0f},
          ScaleCase{720, 1920, 1, 1.0f}, ScaleCase{2160, 960, 0.5f, 1.0f}}) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " match " << c.match);
        engine.GetScreen().SetSize(c.width, c.height);
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-5f);
        // Whatever the scale, canvas size times scale must give back the screen, so the canvas
        // covers it exactly.
        EXPECT_NEAR(canvas.Size().x * c.scale, static_cast<float>(c.width), 1e-2f);
        EXPECT_NEAR(canvas.Size().y * c.scale, static_cast<float>(c.height), 1e-2f);
    }
    // Expanding, the smaller ratio wins: the reference layout fits and the canvas grows sideways.
    canvas.expand = true;
    // The match value is still 0.5 from the loop above and must not count here. For 900x900 the
    // ratios are 0.833 and 0.469, so the height wins and the canvas becomes 1920 units wide, more
    // than the reference 1080.
    for (const ScaleCase& c : {ScaleCase{540, 960, 0, 0.5f}, ScaleCase{1080, 2400, 0, 1.0f},
                               ScaleCase{900, 900, 0, 900.0f / 1920.0f}, ScaleCase{1920, 1080, 0, 0.5625f}}) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " expanding");
        engine.GetScreen().SetSize(c.width, c.height);
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-5f);
        EXPECT_NEAR(canvas.Size().x * c.scale, static_cast<float>(c.width), 1e-2f);
    }
    canvas.expand = false;
    // Canvas space has y up from the screen's lower-left corner.
    engine.GetScreen().SetSize(540, 960);
    canvas.matchWidthOrHeight = 0;
    // The scale is 0.5, so x is 54 / 0.5 = 108. Screen y runs down, so canvas y is (960 - 96) /
    // 0.5 = 1728.
    const Vec2 p = canvas.ScreenToCanvas(54, 96);
    EXPECT_NEAR(p.x, 108, 1e-3f);
    EXPECT_NEAR(p.y, 1728, 1e-3f);
}

}  // namespace
}  // namespace vora
