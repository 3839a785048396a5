/*
 * Builds a scrollable viewport on a simulated screen, scrolls it by position and by simulated
 * pointer drags, and checks where the content comes to rest. The content's anchored y is the
 * shared measure: it is 0 at the top and grows to 2000 at the bottom, while the normalized
 * position runs the other way, from 1 to 0. Drags reach the view through the input system, one
 * event per stepped frame, so the release leaves a speed that later frames glide on.
 */
#include "engine/scene/scroll_view.hpp"

#include <gtest/gtest.h>

#include "engine/scene/input_system.hpp"
#include "engine/scene/pointer_events.hpp"
#include "engine/scene/rect_mask.hpp"
#include "scene_fixture.hpp"

namespace vora {
namespace {

/// A viewport 1000 units high (100 px) over content 3000 units high, the content's top at the top.
class ScrollViewTest : public testing::SceneTest {
protected:
    ScrollViewTest() {
        Canvas& canvas = MakeCanvas();
        UiImage& viewportImage = Box("Viewport", canvas.Object(), {0, 0, 1080, 1000}, Color::White());
        SceneObject& viewport = viewportImage.Object();
        viewport.AddComponent<RectMask>();
        scroll_ = &viewport.AddComponent<ScrollView>();
        SceneObject& contentObject = Make("Content", &viewport);
        content_ = &contentObject.AddComponent<RectTransform>();
        // Both anchors sit on the viewport's top edge, so the width stretches with it and the size
        // delta alone gives the 3000 height. With the pivot also at the top, anchored y equals the
        // distance scrolled.
        content_->SetAnchors({0, 1}, {1, 1});
        content_->SetPivot({0.5f, 1});
        content_->SetSizeDelta({0, 3000});
        scroll_->content = content_;
        // An item with a click handler: drags started on it still scroll the view.
        Box("Item", contentObject, {0, -500, 1080, 500}, Color::White())
            .Object()
            .AddComponent<PointerEvents>();
    }

    // Each event gets its own frame of 1/60 s, so fewer steps over the same distance make a faster
    // drag. The last move already lands on toY, so the release itself adds no distance.
    void Drag(float fromY, float toY, int steps) {
        input_.PointerDown(0, {50, fromY});
        Step(1.0 / 60);
        for (int i = 1; i <= steps; ++i) {
            input_.PointerMove(
                0, {50, fromY + (toY - fromY) * static_cast<float>(i) / static_cast<float>(steps)});
            Step(1.0 / 60);
        }
        input_.PointerUp(0, {50, toY});
        Step(1.0 / 60);
    }

    InputSystem input_{engine};
    // Borrowed pointers; the components belong to the scene objects built in the constructor.
    ScrollView* scroll_ = nullptr;
    RectTransform* content_ = nullptr;
};

TEST_F(ScrollViewTest, NormalizedPositionMapsTheRangeAndClamps) {
    EXPECT_FLOAT_EQ(scroll_->ScrollRange(), 2000.0f);
    EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), 1.0f);
    // Anchored y is (1 - position) * 2000, so 0.25 gives 1500. Values outside 0..1 are clamped
    // first, so 1.5 reads back as 1.
    for (auto [set, expected, anchoredY] :
         {std::tuple{0.0f, 0.0f, 2000.0f}, std::tuple{0.25f, 0.25f, 1500.0f}, std::tuple{1.5f, 1.0f, 0.0f},
          std::tuple{-1.0f, 0.0f, 2000.0f}}) {
        SCOPED_TRACE(set);
        scroll_->SetVerticalNormalizedPosition(set);
        EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), expected);
        EXPECT_FLOAT_EQ(content_->AnchoredPosition().y, anchoredY);
    }
    // Content shorter than the viewport does not scroll.
    content_->SetSizeDelta({0, 500});
    // 500 - 1000 would be a negative range; it is held at 0, and the view then reports the top
    // even when asked for the bottom.
    scroll_->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(scroll_->ScrollRange(), 0.0f);
    EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollViewTest, DraggingScrollsThenGlidesToAStopWithinTheRange) {
    Drag(180, 140, 4);  // 40 px up is 400 canvas units
    const float afterDrag = content_->AnchoredPosition().y;
    // Not an exact match, because the frame stepped after the release may already glide further.
    EXPECT_GE(afterDrag, 400.0f);
    EXPECT_GT(scroll_->Velocity(), 0.0f);
    StepFrames(10, 1.0 / 60);
    EXPECT_GT(content_->AnchoredPosition().y, afterDrag);  // inertia
    StepFrames(600, 1.0 / 60);
    EXPECT_EQ(scroll_->Velocity(), 0.0f);
    const float rest = content_->AnchoredPosition().y;
    EXPECT_LE(rest, 2000.0f);

    // A long fling upwards stops at the bottom end, never past it.
    Drag(180, 20, 2);
    StepFrames(600, 1.0 / 60);
    EXPECT_FLOAT_EQ(content_->AnchoredPosition().y, 2000.0f);
    EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), 0.0f);
    // And downwards at the top.
    for (int i = 0; i < 3; ++i) Drag(100, 190, 2);
    StepFrames(600, 1.0 / 60);
    EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), 1.0f);
}

}  // namespace
}  // namespace vora
