/*
 * Exercises a button's press animation, click gating and call-to-action pulse on a manual clock.
 * MakeButton builds a full-screen button under a canvas, optionally with a CanvasGroup, and counts
 * its clicks in clicked. The tests then either send pointer input and sample the scale frame by
 * frame, or call the button's handlers and PulseColor directly. The last test covers the PingPong
 * triangle wave by itself.
 */
#include "framework/views/vora_button.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/canvas_group.hpp"
#include "framework/views/view_fixture.hpp"

namespace vora {
namespace {

constexpr Color kBase{0, 0, 0, 255};
constexpr Color kCta{200, 100, 50, 255};

struct FixedPalette : IButtonPalette {
    Color Cta1Color() const override { return kCta; }
};

class VoraButtonTest : public testing::ViewTest {
protected:
    /// A full-screen button built inactive, so its authoring fields are set before creation.
    VoraButton& MakeButton(bool withGroup = false) {
        Canvas& canvas = MakeCanvas();
        UiImage& image = Box("Button", canvas.Object(), {0, 0, 1080, 1920}, kBase);
        SceneObject& object = image.Object();
        object.SetActive(false);
        if (withGroup) object.AddComponent<CanvasGroup>();
        VoraButton& button = object.AddComponent<VoraButton>();
        button.ctaTarget = &image;
        object.SetActive(true);
        clicks_ = button.OnClick.AddListener([this] { ++clicked; });
        return button;
    }
    float Scale(const VoraButton& button) {
        return button.Object().GetComponent<Transform>()->LocalScale().x;
    }

    int clicked = 0;

private:
    Connection clicks_;
};

// One row of the press test: what the pointer does, the clicks expected, the smallest scale while
// held and the largest after release.
struct PressCase {
    const char* name;
    bool drag;
    bool interactable;
    int clicks;
    float lowest;
    float highest;
};

// The leading :: is needed: inside vora, plain testing means vora::testing, where the fixtures
// live.
class ButtonPressTest : public VoraButtonTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(ButtonPressTest, PressAnimatesAndClicksThroughTheInputSystem) {
    const PressCase& c = GetParam();
    VoraButton& button = MakeButton(true);
    button.SetInteractable(c.interactable);

    input.PointerDown(0, {50, 100});
    if (c.drag) input.PointerMove(0, {50, 150});
    float lowest = 1.0f;
    float highest = 1.0f;
    // Ten frames of 0.01 s hold the button for 0.1 s, by which time the shrink to 0.8 must be
    // complete.
    for (int i = 0; i < 10; ++i) {
        Step(0.01);
        lowest = std::min(lowest, Scale(button));
    }
    // Released 50 pixels from the press in all three cases, so it is the PointerMove in between
    // that turns the second case into a drag.
    input.PointerUp(0, {50, 150});
    for (int i = 0; i < 30; ++i) {
        Step(0.01);
        highest = std::max(highest, Scale(button));
    }
    EXPECT_EQ(clicked, c.clicks);
    EXPECT_NEAR(lowest, c.lowest, 1e-4);
    // Looser than for the lowest value, since the peak of the overshoot can fall between two
    // frames.
    EXPECT_NEAR(highest, c.highest, 0.01);
    EXPECT_FLOAT_EQ(Scale(button), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Button, ButtonPressTest,
                         ::testing::Values(PressCase{"TapShrinksThenOvershoots", false, true, 1, 0.8f, 1.2f},
                                           PressCase{"DragReturnsWithoutOvershoot", true, true, 0, 0.8f,
                                                     1.0f},
                                           PressCase{"NotInteractableIsInert", false, false, 0, 1.0f, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VoraButtonTest, NotInteractableButtonIgnoresDirectEventsToo) {
    VoraButton& button = MakeButton(true);
    button.SetInteractable(false);
    PointerEventData event;
    // Calling the handlers directly bypasses the input system, so the button has to check its own
    // state.
    button.OnPointerDown(event);
    button.OnPointerClick(event);
    StepFrames(5, 0.05);
    EXPECT_EQ(clicked, 0);
    EXPECT_FLOAT_EQ(Scale(button), 1.0f);
}

TEST_F(VoraButtonTest, InteractableGoesThroughTheCanvasGroup) {
    VoraButton& plain = MakeButton(false);
    plain.SetInteractable(false);
    EXPECT_TRUE(plain.Interactable());  // no group: always interactable

    VoraButton& grouped = MakeButton(true);
    CanvasGroup& group = *grouped.Object().GetComponent<CanvasGroup>();
    grouped.SetInteractable(false);
    EXPECT_FALSE(grouped.Interactable());
    EXPECT_FLOAT_EQ(group.alpha, 0.5f);
    grouped.SetInteractable(true);
    EXPECT_TRUE(grouped.Interactable());
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);

    // A group switched off directly is what the button reports.
    group.interactable = false;
    EXPECT_FALSE(grouped.Interactable());
}

TEST_F(VoraButtonTest, CallToActionPulsesOncePerSecondWhileOnAndInteractable) {
    FixedPalette palette;
    VoraButton& button = MakeButton(true);
    EXPECT_EQ(button.baseColor, kBase);
    button.colorConfig = &palette;
    button.cta = true;
    const Color half{100, 50, 25, 255};
    EXPECT_EQ(button.PulseColor(0.0), kBase);
    // The pulse climbs for half a second and falls for half: 0.25 s is half way up, so red is 200
    // * 0.5 = 100, and 0.75 s is the same height on the way down.
    EXPECT_EQ(button.PulseColor(0.25), half);
    EXPECT_EQ(button.PulseColor(0.5), kCta);
    EXPECT_EQ(button.PulseColor(0.75), half);
    EXPECT_EQ(button.PulseColor(1.0), kBase);

    // The frame writes the pulse into the graphic, on real time.
    StepFrames(2, 0.25);
    EXPECT_EQ(button.ctaTarget->color, kCta);

    button.SetInteractable(false);
    // A zero-length frame repaints without moving the clock, which stays at the 0.5 s peak, so the
    // base colour must come from the pulse being off.
    Step(0.0);
    EXPECT_EQ(button.ctaTarget->color, kBase);
    button.SetInteractable(true);
    button.cta = false;
    Step(0.0);
    EXPECT_EQ(button.ctaTarget->color, kBase);
}

TEST(PingPongTest, RisesAndFalls) {
    EXPECT_FLOAT_EQ(PingPong(0.0, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(PingPong(0.5, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(PingPong(1.5, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(PingPong(2.0, 1.0f), 0.0f);
    // The wave repeats every 2 * length, so -0.5 is the same as 1.5, and 2 - 1.5 = 0.5.
    EXPECT_FLOAT_EQ(PingPong(-0.5, 1.0f), 0.5f);
}

}  // namespace
}  // namespace vora
