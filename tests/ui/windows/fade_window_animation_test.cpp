/*
 * Checks how long the default, fading and still windows take to enter and leave, and follows the
 * alpha of a fade. The animation object comes into being with the first AnimateShow and is reused
 * by AnimateHide. The length test drives windows straight from the factory, whereas the fade test
 * opens and hides its window through the model.
 */
#include "ui/windows/fade_window_animation.hpp"

#include <gtest/gtest.h>

#include "windows_fixture.hpp"

namespace vora::testing {
namespace {

class WindowAnimationsTest : public WindowsTest {
protected:
    void SetUp() override { Start(); }
};

TEST_F(WindowAnimationsTest, EachAnimationReportsItsLength) {
    struct Case {
        const char* name;
        // A function, not a ready window, so that creation happens inside the loop under the
        // case's own trace.
        std::function<Window*()> make;
        float seconds;
    };
    const Case cases[] = {
        {"default", [&] { return factory->CreateWindow<AlphaWindow>().Instance(); }, 0.3f},
        {"fade", [&] { return factory->CreateWindow<FadingWindow>().Instance(); }, 0.2f},
        {"none", [&] { return factory->CreateWindow<StillWindow>().Instance(); }, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window* w = c.make();
        // These windows bypass the model's Show, so the tween engine has to be supplied before the
        // first animation.
        w->SetTweenEngine(&tweens);
        EXPECT_FALSE(w->Initialized());
        EXPECT_FLOAT_EQ(w->AnimateShow(), c.seconds);
        EXPECT_TRUE(w->Initialized());
        IWindowAnimation* first = w->Animation();
        EXPECT_FLOAT_EQ(w->AnimateHide(), c.seconds);
        EXPECT_EQ(w->Animation(), first) << "made once";
    }
}

TEST_F(WindowAnimationsTest, FadeAnimationFadesTheCanvasGroupInAndOut) {
    FadingWindow& w = Open<FadingWindow>();
    CanvasGroup& group = *w.GetCanvasGroup();
    EXPECT_EQ(group.alpha, 0.0f);
    // Halfway through the 0.2 s fade; the next step brings the total to 0.21 s, just past its end.
    Step(0.1);
    EXPECT_GT(group.alpha, 0.0f);
    EXPECT_LT(group.alpha, 1.0f);
    Step(0.11);
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);
    model->Hide(&w);
    // Halfway out again. Stopping before 0.2 s matters, because the window and its canvas group
    // are destroyed when the exit ends.
    Step(0.1);
    EXPECT_GT(group.alpha, 0.0f);
    EXPECT_LT(group.alpha, 1.0f);
    EXPECT_FLOAT_EQ(w.GetRectTransform()->LocalPosition().y, 0.0f) << "a fade does not move";
}

}  // namespace
}  // namespace vora::testing
