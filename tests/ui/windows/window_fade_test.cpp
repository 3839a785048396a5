/*
 * Tests the dimming layer behind the top window: its colour, its catching of touches and its part
 * in closing windows. Showing or hiding a window makes the model refresh the layer, which waits
 * 0.1 s and then tweens to the top window's colour, or fades out when none is left. A touch on the
 * layer or the back key closes the top window if that window allows it. Most checks step the
 * manual clock to just before and just after a moment of change, so the step lengths matter.
 */
#include "ui/windows/window_fade.hpp"

#include <gtest/gtest.h>

#include "engine/scene/pointer_events.hpp"
#include "ui/windows/sibling_order.hpp"
#include "ui/windows/window_fade_back_handler.hpp"
#include "ui/windows/window_tweens.hpp"
#include "windows_fixture.hpp"

namespace vora::testing {
namespace {

// The layer's colour before any tint, with alpha 0, so a tween that has not begun is easy to tell
// from black at alpha 0.
constexpr Color kTransparentWhite{255, 255, 255, 0};
/// The default dimming of WindowFadeMode::Fade, 0.8 of opaque.
constexpr std::uint8_t kFadeAlpha = 204;

class WindowFadeTest : public WindowsTest {
protected:
    void SetUp() override {
        // The start-up fade must be over before a test begins, or its tween would mix with the
        // colours being checked.
        Start();
        Step(0.2);  // the start-up fade-out ends
    }

    template <class T = AlphaWindow>
    T& OpenWith(std::function<void(Window&)> configure) {
        WindowFactoryData<T> data = factory->CreateWindow<T>();
        // Runs between creation and Show, because the layer takes its mode, colour and click rule
        // from the window when it is shown.
        configure(*data.Instance());
        data.Show();
        return *data.Instance();
    }

    /// A touch and release at a screen pixel, delivered in the next frame.
    void Tap(FPoint at) {
        input.PointerDown(0, at);
        input.PointerUp(0, at);
        Step(0.01);
    }

    /// A touchable element below the window layer, covering the screen.
    PointerEvents& MakeBehind() {
        SceneObject& behind = AddStretched(*model->WindowsParent()->Parent(), "Behind").Object();
        behind.AddComponent<UiImage>();
        // Index 0 among the canvas's children is drawn first, which puts this element under the
        // window layer and everything in it.
        SetSiblingIndex(behind, 0);
        return behind.AddComponent<PointerEvents>();
    }

    // At a tenth of a pixel a unit the screen is 108 by 192 pixels and the window covers about x
    // 34 to 74 and y 76 to 116, so {2, 2} misses it.
    static constexpr FPoint kCorner{2, 2};  // on the layer, outside the centred window
    InputSystem input{engine};
};

TEST_F(WindowFadeTest, TakesTheTopWindowsColourAfterItsDelayOnRealTime) {
    struct Case {
        const char* name;
        WindowFadeMode mode;
        bool overrideColor;
        Color expected;
    };
    const Case cases[] = {
        {"none", WindowFadeMode::None, false, {0, 0, 0, 0}},
        {"fade", WindowFadeMode::Fade, false, {0, 0, 0, kFadeAlpha}},
        {"full", WindowFadeMode::Full, false, {0, 0, 0, 255}},
        {"own colour", WindowFadeMode::Fade, true, {255, 0, 0, kFadeAlpha}},
    };
    engine.Loop().SetTimeScale(0.0);  // a paused game still dims
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window& w = OpenWith([&](Window& window) {
            window.fadeMode = c.mode;
            window.overrideFadeColor = c.overrideColor;
            // Set in every case but used only with the override. Its alpha of 0.25 is ignored: the
            // mode decides the alpha, so the result is 204 and not 64.
            window.fadeColor = {1, 0, 0, 0.25f};
        });
        EXPECT_TRUE(FadeImage().Enabled());
        Step(0.09);
        EXPECT_EQ(FadeImage().color, kTransparentWhite) << "the colour waits 0.1 s";
        // Now 0.26 s after Show, past both the delay and the tween.
        Step(0.17);
        EXPECT_EQ(FadeImage().color, c.expected);
        EXPECT_EQ(w.GetCanvasGroup()->alpha, 0.0f) << "the window's own animation runs on game time";
        model->Hide(&w);
        Step(0.2);
        // The fade-out leaves another colour behind, so it is put back for the next case's check
        // at 0.09 s.
        FadeImage().color = kTransparentWhite;
    }
}

TEST_F(WindowFadeTest, ClosingTheLastWindowFadesOutStopsCatchingTouchesAndRaisesOnHide) {
    int shows = 0, hides = 0;
    // The listeners join after SetUp, so nothing raised during start-up is counted.
    Connection onShow = fade->OnShow.AddListener([&] { ++shows; });
    Connection onHide = fade->OnHide.AddListener([&] { ++hides; });
    Window& w = OpenWith([](Window&) {});
    Step(0.3);
    EXPECT_EQ(FadeImage().color.a, kFadeAlpha);
    EXPECT_TRUE(FadeImage().raycastTarget);

    model->Hide(&w);
    // Touches pass and OnHide is raised as soon as Hide returns, while the dimming is still
    // visible.
    EXPECT_FALSE(FadeImage().raycastTarget);
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(shows, 1);
    Step(0.1);
    EXPECT_TRUE(FadeImage().Enabled());
    EXPECT_GT(FadeImage().color.a, 0);
    // At 0.16 s the fade-out is complete, and only then is the image switched off.
    Step(0.06);
    EXPECT_EQ(FadeImage().color.a, 0);
    EXPECT_FALSE(FadeImage().Enabled());
}

TEST_F(WindowFadeTest, ClosingTheTopRetintsTheLayerForTheWindowBelow) {
    OpenWith([](Window& w) { w.fadeMode = WindowFadeMode::Full; });
    Window& top = OpenWith([](Window& w) { w.fadeMode = WindowFadeMode::Fade; });
    Step(0.3);
    EXPECT_EQ(FadeImage().color.a, kFadeAlpha);
    model->Hide(&top);
    Step(0.09);
    EXPECT_EQ(FadeImage().color.a, kFadeAlpha) << "the tween to the lower window's colour waits 0.1 s";
    // 0.29 s after the Hide, the layer has gone from 204 to the lower window's full 255.
    Step(0.2);
    EXPECT_EQ(FadeImage().color.a, 255);
}

TEST_F(WindowFadeTest, ATouchOnTheLayerClosesOnlyTheTopAndOnlyWhenItAllowsIt) {
    for (bool allowed : {true, false}) {
        SCOPED_TRACE(allowed ? "allowed" : "not allowed");
        // The lower window always allows closing, so a touch that acted on more than the top, or
        // skipped a refusing top, would show in the stack.
        Window& lower = OpenWith([](Window& w) { w.hideOnFadeClick = true; });
        Window& top = OpenWith([&](Window& w) { w.hideOnFadeClick = allowed; });
        Tap(kCorner);
        const std::vector<Window*> expected =
            allowed ? std::vector<Window*>{&lower} : std::vector<Window*>{&lower, &top};
        EXPECT_EQ(model->Windows(), expected);
        // Without an argument Hide empties the whole stack, which matters in the second round,
        // where two windows are still open.
        model->Hide();
        Step(0.4);
    }
}

// The back key acts as a touch on the layer would, and only while windows are open.
TEST_F(WindowFadeTest, TheBackKeyClosesOnlyTheTopAndOnlyWhenItAllowsIt) {
    // The handler sits on the layer's own object and is enabled only while the stack has a window.
    auto* handler = fade->Object().GetComponent<WindowFadeBackHandler>();
    ASSERT_NE(handler, nullptr);
    EXPECT_FALSE(handler->Enabled()) << "no window open";
    for (bool allowed : {true, false}) {
        SCOPED_TRACE(allowed ? "allowed" : "not allowed");
        Window& lower = OpenWith([](Window& w) { w.hideOnFadeClick = true; });
        Window& top = OpenWith([&](Window& w) { w.hideOnFadeClick = allowed; });
        EXPECT_TRUE(handler->Enabled());
        input.KeyDown(Key::Back);
        // The key press takes effect in the next frame, so the stack is compared after a step.
        Step(0.02);
        const std::vector<Window*> expected =
            allowed ? std::vector<Window*>{&lower} : std::vector<Window*>{&lower, &top};
        EXPECT_EQ(model->Windows(), expected);
        model->Hide();
        Step(0.4);
        EXPECT_FALSE(handler->Enabled()) << "the last window closed";
    }
}

TEST_F(WindowFadeTest, OnlyABlockingTopWindowKeepsTouchesFromWhatLiesBelow) {
    PointerEvents& behind = MakeBehind();
    int behindClicks = 0;
    Connection counter = behind.Click().AddListener([&](const PointerEventData&) { ++behindClicks; });
    struct Case {
        bool blockInput;
        WindowFadeMode mode;
        int clicksBelow;
    };
    // The pairs separate blocking from dimming: a visible layer lets the touch through when
    // blockInput is false, and a fully transparent one stops it when blockInput is true.
    for (const Case& c : {Case{false, WindowFadeMode::Fade, 1}, Case{true, WindowFadeMode::None, 0}}) {
        behindClicks = 0;
        Window& w = OpenWith([&](Window& window) {
            window.blockInput = c.blockInput;
            window.fadeMode = c.mode;
            window.hideOnFadeClick = true;
        });
        Step(0.3);
        EXPECT_TRUE(FadeImage().Enabled());
        Tap(kCorner);
        EXPECT_EQ(behindClicks, c.clicksBelow) << "blockInput " << c.blockInput;
        model->Hide(&w);
        Step(0.4);
    }
}

TEST_F(WindowFadeTest, ClickRaisesOnClickOnlyWhileTheTopAllowsIt) {
    int clicks = 0;
    Connection counter = fade->OnClick.AddListener([&] { ++clicks; });
    // A null top window allows no closing, so the Click that follows raises nothing.
    fade->Refresh(0, nullptr);
    fade->Click();
    EXPECT_EQ(clicks, 0);
    Window& w = OpenWith([](Window& window) { window.hideOnFadeClick = true; });
    EXPECT_TRUE(fade->HideOnClick());
    fade->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(model->Windows().empty()) << "the model hides the top window on a click";
    // No frame has passed since the click: the window has left the stack, but its object stays
    // active for the hiding animation.
    EXPECT_TRUE(w.Object().ActiveSelf());
}

}  // namespace
}  // namespace vora::testing
