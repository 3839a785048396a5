// BlinkingAnimation, LoaderRotationAnimation, RotationAnimation and ShowOnEnable.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/views/view_fixture.hpp"
#include "ui/utils/blinking_animation.hpp"
#include "ui/utils/loader_rotation_animation.hpp"
#include "ui/utils/rotation_animation.hpp"
#include "ui/utils/show_on_enable.hpp"

namespace vora {
namespace {

class LoopingAnimationsTest : public testing::ViewTest {
protected:
    /// Steps 10 ms frames up to `seconds` after the start of the test.
    void RunUntil(double seconds) {
        while (engine.Loop().Time().time < seconds - 1e-9) Step(0.01);
    }
    /// Degrees folded into (-180, 180].
    static float Folded(float degrees) {
        // fmod keeps the sign and leaves a value between -360 and 360, so one correction is
        // enough: -270 becomes 90. Exactly -180 becomes 180, so a half turn reads the same in
        // either direction.
        float r = std::fmod(degrees, 360.0f);
        if (r <= -180.0f) r += 360.0f;
        if (r > 180.0f) r -= 360.0f;
        return r;
    }
};

TEST_F(LoopingAnimationsTest, BlinkingFadesInThenLoopsBetweenItsLimits) {
    UiImage& image = Box("Blink", MakeCanvas().Object(), {0, 0, 100, 100}, Color::White());
    SceneObject& object = image.Object();
    // Inactive while the component is added and set up, so the animation starts with these limits
    // and not with its defaults.
    object.SetActive(false);
    auto& blink = object.AddComponent<BlinkingAnimation>();
    blink.minAlpha = 0.2f;
    blink.maxAlpha = 0.9f;
    blink.minScale = 0.5f;
    blink.maxScale = 1.5f;
    // A step lasts 1 / speed, here 1 / 2 = 0.5 s, and a full loop of two steps lasts 1 s.
    blink.speed = 2.0f;  // half a second a step
    Transform& transform = *object.GetComponent<Transform>();
    object.SetActive(true);

    // The lead-in takes one step and ends at the lower limits, where the loop begins.
    RunUntil(0.5);
    EXPECT_NEAR(image.Alpha(), 0.2f, 0.02f);
    EXPECT_NEAR(transform.LocalScale().x, 0.5f, 0.02f);
    // Each loop: up over one step, down over the next; the loop restarts for ever.
    for (double cycle : {0.5, 1.5, 2.5}) {
        // The loop that starts at 0.5 s peaks at 1.0 s and is back at the lower limits at 1.5 s,
        // where the next one starts. Three rounds show that it really restarts.
        RunUntil(cycle + 0.5);
        EXPECT_NEAR(image.Alpha(), 0.9f, 0.03f) << cycle;
        EXPECT_NEAR(transform.LocalScale().x, 1.5f, 0.05f) << cycle;
        RunUntil(cycle + 1.0);
        EXPECT_NEAR(image.Alpha(), 0.2f, 0.03f) << cycle;
        EXPECT_NEAR(transform.LocalScale().x, 0.5f, 0.05f) << cycle;
    }
    EXPECT_TRUE(blink.Looping());

    // Deactivating must end the loop and both tweens at once; no frame is stepped before the
    // checks.
    object.SetActive(false);
    EXPECT_FALSE(blink.Looping());
    EXPECT_FALSE(tweens.IsTweening(&image));
    EXPECT_FALSE(tweens.IsTweening(&transform));
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(LoopingAnimationsTest, BlinkingStoppedBeforeTheLoopNeverStartsIt) {
    UiImage& image = Box("Blink", MakeCanvas().Object(), {0, 0, 100, 100}, Color::White());
    auto& blink = image.Object().AddComponent<BlinkingAnimation>();
    RunUntil(0.3);
    image.Object().SetActive(false);
    // Runs far past the stop, so a continuation left over from the lead-in would have had time to
    // start the loop.
    RunUntil(2.0);
    EXPECT_FALSE(blink.Looping());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(LoopingAnimationsTest, LoaderPausesThenTurnsAFullCircleInTwoHalves) {
    SceneObject& object = Make("Loader");
    Transform& transform = object.AddComponent<Transform>();
    auto& loader = object.AddComponent<LoaderRotationAnimation>();  // 1 s pause, 0.25 s a half turn
    RunUntil(0.9);
    EXPECT_FLOAT_EQ(transform.LocalRotation(), 0.0f);
    RunUntil(1.25);
    EXPECT_NEAR(Folded(transform.LocalRotation()), 180.0f, 3.0f);
    RunUntil(1.5);
    EXPECT_NEAR(Folded(transform.LocalRotation()), 0.0f, 3.0f);
    // A cycle is 1 + 0.25 + 0.25 = 1.5 s, so the second pause ends at 2.5 s. Another 0.125 s is
    // half of a half turn, about -90 degrees; the bounds leave 45 degrees either way, and their
    // sign proves the direction.
    RunUntil(2.5 + 0.125);  // second cycle, half-way through its first half turn: clockwise
    EXPECT_LT(Folded(transform.LocalRotation()), -45.0f);
    EXPECT_GT(Folded(transform.LocalRotation()), -135.0f);

    object.SetActive(false);  // stops at the end of the running cycle
    EXPECT_FALSE(loader.Looping());
    EXPECT_NEAR(Folded(transform.LocalRotation()), 0.0f, 1e-3);
    // Kept unfolded, so that even a further whole turn would show up as a change.
    const float stopped = transform.LocalRotation();
    RunUntil(4.0);
    EXPECT_FLOAT_EQ(transform.LocalRotation(), stopped);
}

TEST_F(LoopingAnimationsTest, RotationTurnsBySpeedTimesFrameTime) {
    SceneObject& object = Make("Spinner");
    Transform& transform = object.AddComponent<Transform>();
    object.AddComponent<ui::RotationAnimation>().speed = -90.0f;
    // Four frames of 0.25 s make one second, so a speed of -90 degrees a second gives -90.
    StepFrames(4, 0.25);
    EXPECT_NEAR(transform.LocalRotation(), -90.0f, 1e-3);
}

TEST_F(LoopingAnimationsTest, ShowOnEnableGrowsFromNothingEachTime) {
    SceneObject& object = Make("Popup");
    Transform& transform = object.AddComponent<Transform>();
    object.SetActive(false);
    auto& show = object.AddComponent<ShowOnEnable>();
    show.delay = 0.2f;
    show.duration = 0.3f;
    // The second round starts from full scale, so it passes only if enabling resets the scale to
    // zero each time, before any frame runs.
    for (int time = 0; time < 2; ++time) {
        object.SetActive(true);
        EXPECT_FLOAT_EQ(transform.LocalScale().x, 0.0f);
        // 15 frames are 0.15 s, short of the 0.2 s delay. The 50 after them bring the total to
        // 0.65 s, past the 0.5 s at which the growth ends.
        StepFrames(15, 0.01);
        EXPECT_FLOAT_EQ(transform.LocalScale().x, 0.0f);  // still in the delay
        StepFrames(50, 0.01);
        EXPECT_FLOAT_EQ(transform.LocalScale().x, 1.0f);
        object.SetActive(false);
    }
}

}  // namespace
}  // namespace vora
