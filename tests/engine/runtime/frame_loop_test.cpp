/*
 * Checks phase order, hook changes, time scaling, focus, quitting and frame pacing of a frame loop
 * that runs on a hand-moved clock. Hooks and listeners append to a list local to the test, the
 * fixture steps frames, and the list is compared with the expected order. The clock has to move
 * before a frame runs, because the frame takes its time step from it. The pacing test calls Run
 * instead and leaves it to the loop to move the clock.
 */
#include "engine/runtime/frame_loop.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/error.hpp"

namespace vora {
namespace {

class FrameLoopTest : public ::testing::Test {
protected:
    void Step(double seconds) {
        clock.Advance(seconds);
        loop.RunFrame();
    }
    // Declared before the loop, which is constructed from it; members are initialized in
    // declaration order.
    ManualClock clock;
    FrameLoop loop{clock};
};

// Orders -5, 5 and 5 give update-a, update-b, update-c: lower numbers run first and equal ones
// keep registration order. EndOfFrame comes before Render.
TEST_F(FrameLoopTest, PhasesRunInFixedOrderWithHookOrderInsideAPhase) {
    std::vector<std::string> seen;
    std::vector<Connection> hooks;
    // Registered backwards on purpose: the phase, not registration, decides.
    hooks.push_back(loop.AddHook(FramePhase::Render, [&] { seen.push_back("render"); }));
    hooks.push_back(loop.AddHook(FramePhase::EndOfFrame, [&] { seen.push_back("end"); }));
    hooks.push_back(loop.AddHook(FramePhase::LateUpdate, [&] { seen.push_back("late"); }));
    hooks.push_back(loop.AddHook(FramePhase::Routines, [&] { seen.push_back("routines"); }));
    hooks.push_back(loop.AddHook(
        FramePhase::Update, [&] { seen.push_back("update-b"); }, 5));
    hooks.push_back(loop.AddHook(
        FramePhase::Update, [&] { seen.push_back("update-c"); }, 5));
    hooks.push_back(loop.AddHook(
        FramePhase::Update, [&] { seen.push_back("update-a"); }, -5));
    hooks.push_back(loop.AddHook(FramePhase::Input, [&] {
        seen.push_back("input");
        EXPECT_EQ(loop.CurrentPhase(), FramePhase::Input);
    }));
    Step(0.1);
    EXPECT_EQ(seen, (std::vector<std::string>{"input", "update-a", "update-b", "update-c", "routines", "late",
                                              "end", "render"}));
    EXPECT_FALSE(loop.CurrentPhase().has_value());
}

TEST_F(FrameLoopTest, HooksAddedOrRemovedDuringAPhaseTakeEffectSafely) {
    std::vector<std::string> seen;
    Connection late;
    Connection second = loop.AddHook(
        FramePhase::Update, [&] { seen.push_back("second"); }, 1);
    Connection first = loop.AddHook(FramePhase::Update, [&] {
        seen.push_back("first");
        second.Disconnect();  // removed before it runs this frame
        // Keeps the second frame from adding another hook. Order 2 would still be due in the frame
        // that adds it, yet the hook first runs one frame later.
        if (!late.Connected())
            late = loop.AddHook(
                FramePhase::Update, [&] { seen.push_back("late"); }, 2);
    });
    Step(0.1);
    EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
    Step(0.1);
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "first", "late"}));
    first.Disconnect();
    late.Disconnect();
    Step(0.1);
    EXPECT_EQ(seen.size(), 3u);
}

// Expected clock totals after `frames` steps of `step` real seconds.
struct TimeCase {
    const char* name;
    double scale;
    double step;
    int frames;
    double gameTime;
    double realTime;
};

class FrameLoopTimeTest : public FrameLoopTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(FrameLoopTimeTest, GameTimeFollowsTheScaleAndRealTimeDoesNot) {
    const TimeCase& c = GetParam();
    loop.SetTimeScale(c.scale);
    for (int i = 0; i < c.frames; ++i) Step(c.step);
    const FrameTime& t = loop.Time();
    EXPECT_EQ(t.frameCount, c.frames);
    // Half: 4 frames * 0.25 s * 0.5 = 0.5 s of game time against 1.0 s of real time.
    EXPECT_DOUBLE_EQ(t.time, c.gameTime);
    EXPECT_DOUBLE_EQ(t.unscaledTime, c.realTime);
    // The stall case expects 2.0 here: the maximum step limits game time, not the unscaled delta.
    EXPECT_DOUBLE_EQ(t.unscaledDeltaTime, c.step);
}

INSTANTIATE_TEST_SUITE_P(
    Scales, FrameLoopTimeTest,
    ::testing::Values(TimeCase{"Normal", 1.0, 0.25, 4, 1.0, 1.0}, TimeCase{"Half", 0.5, 0.25, 4, 0.5, 1.0},
                      TimeCase{"Double", 2.0, 0.125, 4, 1.0, 0.5}, TimeCase{"Paused", 0.0, 0.25, 4, 0.0, 1.0},
                      // A 2 s stall counts as the 1/3 s maximum in game time.
                      TimeCase{"StallCountsAsTheMaximumStep", 1.0, 2.0, 1, 1.0 / 3.0, 2.0}),
    [](const auto& info) { return std::string(info.param.name); });

// Zero is refused as a maximum step but accepted as a time scale, where it means paused.
TEST_F(FrameLoopTest, RefusesBadTimeSettings) {
    EXPECT_THROW(loop.SetTimeScale(-1.0), ArgumentError);
    EXPECT_THROW(loop.SetMaximumDeltaTime(0.0), ArgumentError);
    EXPECT_THROW(clock.Advance(-0.1), ArgumentError);
    EXPECT_DOUBLE_EQ(loop.TimeScale(), 1.0);
}

// The loop starts out focused, so of the four calls the second and the fourth are changes.
TEST_F(FrameLoopTest, FocusListenersHearOnlyChanges) {
    std::vector<bool> seen;
    Connection sub = loop.FocusChanged().AddListener([&](bool f) { seen.push_back(f); });
    loop.SetFocus(true);  // already focused
    loop.SetFocus(false);
    loop.SetFocus(false);
    loop.SetFocus(true);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_TRUE(loop.HasFocus());
}

TEST_F(FrameLoopTest, QuitRequestedInAFrameEndsAfterThatFrame) {
    std::vector<std::string> seen;
    Connection quit = loop.Quitting().AddListener([&] { seen.push_back("quit"); });
    Connection render = loop.AddHook(FramePhase::Render, [&] { seen.push_back("render"); });
    Connection update = loop.AddHook(FramePhase::Update, [&] {
        // The frame count already includes the running frame, so this fires in the second Step;
        // Render still follows, and then the quit listeners.
        if (loop.Time().frameCount == 2) loop.RequestQuit();
    });
    Step(0.1);
    Step(0.1);
    EXPECT_TRUE(loop.IsQuitting());
    EXPECT_EQ(seen, (std::vector<std::string>{"render", "render", "quit"}));
    clock.Advance(0.1);
    // After quitting, RunFrame returns false and does not count a frame.
    EXPECT_FALSE(loop.RunFrame());
    EXPECT_EQ(loop.Time().frameCount, 2);
}

TEST_F(FrameLoopTest, RunPacesFramesToTheTargetRateUntilQuit) {
    // Four frames a second means starts 0.25 s apart. Multiples of 0.25 are exact in binary, so
    // the list can be compared with plain equality.
    loop.SetTargetFrameRate(4);
    std::vector<double> starts;
    Connection input = loop.AddHook(FramePhase::Input, [&] {
        starts.push_back(loop.Time().unscaledTime);
        if (starts.size() == 4) loop.RequestQuit();
    });
    loop.Run();
    EXPECT_EQ(starts, (std::vector<double>{0.0, 0.25, 0.5, 0.75}));
}

TEST_F(FrameLoopTest, QuitRequestedBetweenFramesQuitsAtOnce) {
    int quits = 0;
    Connection quit = loop.Quitting().AddListener([&] { ++quits; });
    loop.RequestQuit();
    // A repeated request does not notify the listeners again.
    loop.RequestQuit();
    EXPECT_EQ(quits, 1);
    loop.Run();  // returns at once
    EXPECT_EQ(loop.Time().frameCount, 0);
}

}  // namespace
}  // namespace vora
