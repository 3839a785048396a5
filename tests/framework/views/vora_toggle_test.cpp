/*
 * Checks a switch that shows its state through a background colour and a knob sliding between two
 * mirrored places. MakeToggle assembles the objects, wires them up while inactive and lets the
 * start settle. The tests then change the state through SetActive, a tap or a direct OnClick
 * dispatch, and run the tweens through Step and Settle before ExpectShows compares the resting
 * picture.
 */
#include "framework/views/vora_toggle.hpp"

#include <gtest/gtest.h>

#include "framework/views/view_fixture.hpp"

namespace vora {
namespace {

constexpr Color kOn{0, 200, 0, 255};
constexpr Color kOff{90, 90, 90, 255};

class VoraToggleTest : public testing::ViewTest {
protected:
    /// A switch in the middle of the screen whose knob starts 30 units left of its centre.
    VoraToggle& MakeToggle(bool toggleOnClick) {
        Canvas& canvas = MakeCanvas();
        SceneObject& object = Make("Toggle", &canvas.Object());
        object.SetActive(false);
        object.AddComponent<RectTransform>().SetSizeDelta({200, 100});
        object.AddComponent<UiImage>();
        UiImage& background = Box("Background", object, {0, 0, 1080, 1920}, Color::White());
        SceneObject& knob = Make("Knob", &object);
        auto& knobRect = knob.AddComponent<RectTransform>();
        // This place becomes startX for the inactive state; the active place is its mirror image
        // at +30.
        knobRect.SetAnchoredPosition({-30, 0});
        VoraToggle& toggle = object.AddComponent<VoraToggle>();
        toggle.activeColor = kOn;
        toggle.inactiveColor = kOff;
        toggle.background = &background;
        toggle.button = &knobRect;
        toggle.toggleOnClick = toggleOnClick;
        object.SetActive(true);
        Settle();
        return toggle;
    }
    // Half a second in all, twice the 0.25 s that a slide takes, so the animations are at rest
    // afterwards.
    void Settle() { StepFrames(10, 0.05); }
    float KnobX(const VoraToggle& toggle) { return toggle.button->LocalPosition().x; }

    /// Checks colour, knob place and the knob's scale at rest.
    void ExpectShows(const VoraToggle& toggle, bool active) {
        EXPECT_EQ(toggle.background->color, active ? kOn : kOff);
        EXPECT_NEAR(KnobX(toggle), active ? 30.0f : -30.0f, 1e-3);
        EXPECT_NEAR(toggle.button->LocalScale().x, 1.0f, 1e-4);
        EXPECT_NEAR(toggle.button->LocalScale().y, 1.0f, 1e-4);
    }
};

TEST_F(VoraToggleTest, CreationShowsTheInactiveState) {
    VoraToggle& toggle = MakeToggle(false);
    EXPECT_FLOAT_EQ(toggle.startX, -30.0f);
    ExpectShows(toggle, false);
}

TEST_F(VoraToggleTest, SetActiveSlidesTheKnobAndSquashesIt) {
    VoraToggle& toggle = MakeToggle(false);
    toggle.SetActive(true);
    Step(0.125);
    EXPECT_NEAR(toggle.button->LocalScale().x, 1.2f, 1e-3);  // the squash peaks half-way
    EXPECT_NEAR(toggle.button->LocalScale().y, 0.8f, 1e-3);
    Settle();
    ExpectShows(toggle, true);

    toggle.SetActive(true);  // the current value: nothing moves
    EXPECT_FALSE(tweens.IsTweening(toggle.button));
    EXPECT_FALSE(tweens.IsTweening(toggle.background));

    toggle.SetActive(false);
    Settle();
    ExpectShows(toggle, false);
}

TEST_F(VoraToggleTest, ANewStateCompletesTheRunningAnimationFirst) {
    VoraToggle& toggle = MakeToggle(false);
    toggle.SetActive(true);
    // Stops a fifth of the way through the slide, with the knob between its two places and partly
    // squashed.
    Step(0.05);
    toggle.SetActive(false);  // the slide to the right jumps to its end, then slides back
    Settle();
    ExpectShows(toggle, false);
}

TEST_F(VoraToggleTest, ClicksFlipOnlyWhenToggleOnClickAndWhileActive) {
    VoraToggle& flipping = MakeToggle(true);
    Tap({54, 96});
    Step();
    Settle();
    EXPECT_TRUE(flipping.IsActive());
    ExpectShows(flipping, true);

    flipping.SetEnabled(false);
    // Dispatched by hand, past the input system, to show that the toggle itself ignores clicks
    // while disabled.
    flipping.OnClick.Dispatch();
    EXPECT_TRUE(flipping.IsActive());
    flipping.SetEnabled(true);

    // The second toggle takes the same spot, so the first must not be there to catch the tap.
    flipping.Object().SetActive(false);
    VoraToggle& fixed = MakeToggle(false);
    Tap({54, 96});
    Step();
    EXPECT_FALSE(fixed.IsActive());
}

TEST_F(VoraToggleTest, SetActiveColorRepaintsTheActiveState) {
    VoraToggle& toggle = MakeToggle(false);
    toggle.SetActive(true);
    Settle();
    const Color accent{10, 20, 30, 255};
    // The state does not change, and SetActive(true) would do nothing here, so the new colour must
    // trigger its own repaint.
    toggle.SetActiveColor(accent);
    Settle();
    EXPECT_EQ(toggle.background->color, accent);
}

}  // namespace
}  // namespace vora
