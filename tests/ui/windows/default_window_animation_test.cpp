/*
 * Samples a window's height, vertical scale and alpha at chosen moments of its entry and exit. The
 * entry first waits, invisible and in place, then jumps above the layer and tweens to rest; the
 * exit travels the same distance downwards while fading. Some tests go through the model, while
 * others call the window or the animation directly to read the end state or the returned length.
 */
#include "ui/windows/default_window_animation.hpp"

#include <gtest/gtest.h>

#include "windows_fixture.hpp"

namespace vora::testing {
namespace {

class DefaultWindowAnimationTest : public WindowsTest {
protected:
    void SetUp() override { Start(); }

    // Zero is the resting place and positive values lie above it.
    float Y(Window& w) const { return w.GetRectTransform()->LocalPosition().y; }
    float ScaleY(Window& w) const { return w.GetRectTransform()->LocalScale().y; }
};

TEST_F(DefaultWindowAnimationTest, ShowWaitsThreeFramesInvisibleThenDropsInAndSettles) {
    AlphaWindow& w = Open<AlphaWindow>();
    // The layer is stretched (size delta 0) and the window is 400 high: it starts 200 above.
    EXPECT_EQ(w.GetCanvasGroup()->alpha, 0.0f);
    // Two of the three waiting frames have passed: nothing has moved and nothing is visible.
    StepFrames(2, 0.01);
    EXPECT_EQ(Y(w), 0.0f);
    EXPECT_EQ(ScaleY(w), 1.0f);
    EXPECT_EQ(w.GetCanvasGroup()->alpha, 0.0f);
    // The third frame puts the window at its starting pose: (0 + 400) / 2 = 200 up, at the reduced
    // scale.
    Step(0.01);
    EXPECT_FLOAT_EQ(Y(w), 200.0f);
    EXPECT_FLOAT_EQ(ScaleY(w), DefaultWindowAnimation::SCALE);
    // This is half of the 0.3 s entry, so the values lie strictly between start and end. The next
    // step brings the total to 0.31 s, just past the end.
    Step(0.15);
    EXPECT_LT(Y(w), 200.0f);
    EXPECT_GT(w.GetCanvasGroup()->alpha, 0.0f);
    EXPECT_LT(w.GetCanvasGroup()->alpha, 1.0f);
    Step(0.16);
    EXPECT_FLOAT_EQ(Y(w), 0.0f);
    EXPECT_FLOAT_EQ(ScaleY(w), 1.0f);
    EXPECT_FLOAT_EQ(w.GetCanvasGroup()->alpha, 1.0f);
}

TEST_F(DefaultWindowAnimationTest, HideLeavesDownwardsStretchedAndFaded) {
    // Driven directly: through the model the window is destroyed as the exit ends.
    AlphaWindow& w = *factory->CreateWindow<AlphaWindow>().Instance();
    // Without Show nobody hands the window a tween engine, so the test does. The alpha is raised
    // by hand so that the fade-out has a visible start.
    w.SetTweenEngine(&tweens);
    w.GetCanvasGroup()->alpha = 1.0f;
    EXPECT_FLOAT_EQ(w.AnimateHide(), DefaultWindowAnimation::DURATION);
    Step(0.15);
    EXPECT_GT(w.GetCanvasGroup()->alpha, 0.0f);
    EXPECT_GT(Y(w), -200.0f);
    Step(0.16);
    EXPECT_FLOAT_EQ(Y(w), -200.0f);
    EXPECT_FLOAT_EQ(ScaleY(w), DefaultWindowAnimation::SCALE);
    EXPECT_FLOAT_EQ(w.GetCanvasGroup()->alpha, 0.0f);
}

TEST_F(DefaultWindowAnimationTest, AWindowHiddenDuringItsFirstFramesNeverShows) {
    AlphaWindow& w = Open<AlphaWindow>();
    Step(0.01);
    // One frame into the wait, the pending entry has to be cancelled and not merely overlaid by
    // the exit.
    model->Hide(&w);
    // Five steps of 0.05 s make 0.25 s, less than the 0.3 s exit, so the window still exists
    // whenever it is read.
    for (int i = 0; i < 5; ++i) {
        Step(0.05);
        EXPECT_EQ(w.GetCanvasGroup()->alpha, 0.0f) << "frame " << i;
        EXPECT_LT(Y(w), 100.0f) << "the drop-in from 200 above never starts";
    }
}

TEST_F(DefaultWindowAnimationTest, NoDistanceWithoutAParentRectangle) {
    SceneObject& holder = Make("Holder");
    SceneObject& object = Make("Loose", &holder);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetSizeDelta({400, 400});
    auto& window = object.AddComponent<AlphaWindow>();
    // The holder has no rectangle to measure against, so the distance is 0 in spite of the
    // window's height of 400. Hide still reports its full length.
    DefaultWindowAnimation animation(window, &rect, nullptr, tweens, window.LifeWatch());
    EXPECT_EQ(animation.OffscreenDistance(), 0.0f);
    EXPECT_FLOAT_EQ(animation.Hide(), DefaultWindowAnimation::DURATION);
}

}  // namespace
}  // namespace vora::testing
