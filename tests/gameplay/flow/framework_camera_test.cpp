/*
 * Checks how the view fades the background colour of the camera on its own object: where it
 * starts, what a second request does to a running fade, and that a zero duration skips fading. The
 * fixture builds the camera and the view, and tests step the clock and read the colour straight
 * from the camera.
 */
#include "gameplay/flow/framework_camera.hpp"

#include <gtest/gtest.h>

#include "engine/scene/camera.hpp"
#include "framework/views/view_fixture.hpp"

namespace vora::testing {
namespace {

constexpr Color kShade{16, 19, 27, 255};

class FrameworkCameraTest : public ViewTest {
protected:
    FrameworkCameraTest() {
        SceneObject& object = Make("Main Camera");
        camera = &object.AddComponent<Camera>();
        // Set before the view is added, because the view takes its start colour from the camera.
        camera->backgroundColor = kShade;
        view = &object.AddComponent<FrameworkCamera>();
    }
    Camera* camera = nullptr;
    FrameworkCamera* view = nullptr;
};

TEST_F(FrameworkCameraTest, StartsFromTheCamerasColour) {
    EXPECT_EQ(view->startColor, kShade);
}

// A new colour takes over from where the running fade is, not from that fade's end.
TEST_F(FrameworkCameraTest, ANewColourStopsTheRunningFadeWhereItIs) {
    view->SetBackgroundColor(Color::Black(), 0.2f);
    // Half of the 0.2 s fade, so the colour must differ from both ends.
    Step(0.1);
    const Color halfway = camera->backgroundColor;
    ASSERT_NE(halfway, kShade);
    ASSERT_NE(halfway, Color::Black());
    view->SetBackgroundColor(kShade, 0.2f);
    EXPECT_EQ(camera->backgroundColor, halfway);
    // Longer than the new 0.2 s fade, so it has surely ended.
    Step(0.25);
    EXPECT_EQ(camera->backgroundColor, kShade);
}

TEST_F(FrameworkCameraTest, AZeroDurationSetsTheColourAtOnce) {
    view->SetBackgroundColor(Color::Black(), 0.2f);
    view->SetBackgroundColor(Color::White(), 0.0f);
    EXPECT_EQ(camera->backgroundColor, Color::White());
    // Outlasts the first fade, which would have reached black by now had it kept running.
    Step(0.25);
    EXPECT_EQ(camera->backgroundColor, Color::White()) << "the stopped fade went on";
}

}  // namespace
}  // namespace vora::testing
