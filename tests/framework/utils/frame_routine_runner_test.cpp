/*
 * Covers the shared runner that hosts frame routines outside any one scene. Run starts a routine
 * and returns a handle for Stop; the runner's object owns the routines' lifetime, so destroying it
 * ends them, and a later Run creates a new one.
 */
#include "framework/utils/frame_routine_runner.hpp"

#include <gtest/gtest.h>

#include "engine/runtime/runtime_fixture.hpp"

namespace vora {
namespace {

// Never finishes by itself, so a count that stands still proves the routine was stopped. The
// counter is held by reference and must outlive the routine.
Routine Ticks(int& count) {
    for (;;) {
        co_await NextFrame();
        ++count;
    }
}

class FrameRoutineRunnerTest : public testing::RuntimeTest {};

TEST_F(FrameRoutineRunnerTest, RoutinesRunAcrossSceneLoadsUntilStopped) {
    engine.Scenes().RegisterScene("Gameplay", [](SceneManager& s) { s.CreateObject("level"); });
    int ticks = 0;
    RoutineHandle handle = FrameRoutineRunner::Run(Ticks(ticks));
    ASSERT_TRUE(handle);
    engine.Scenes().LoadSceneAsync("Gameplay");
    StepFrames(2);
    EXPECT_EQ(ticks, 2);
    FrameRoutineRunner::Stop(handle);
    Step();
    EXPECT_EQ(ticks, 2);
}

TEST_F(FrameRoutineRunnerTest, DestroyingTheRunnerStopsItsRoutines) {
    int ticks = 0;
    FrameRoutineRunner::Run(Ticks(ticks));
    FrameRoutineRunner::Run(Ticks(ticks));
    Step();
    EXPECT_EQ(ticks, 2);
    engine.Scenes().Destroy(FrameRoutineRunner::Instance()->Object());
    // Both routines tick once more here, taking the count from 2 to 4, before they are removed.
    Step();  // still runs in the frame it is destroyed in
    EXPECT_EQ(engine.Routines().RoutineCount(), 0u);
    Step();
    EXPECT_EQ(ticks, 4);
    // The next use makes a new runner.
    FrameRoutineRunner::Run(Ticks(ticks));
    Step();
    EXPECT_EQ(ticks, 5);
}

TEST_F(FrameRoutineRunnerTest, NothingStartsWhileQuitting) {
    engine.Loop().RequestQuit();
    int ticks = 0;
    // A refused start gives an empty handle, which callers can test.
    EXPECT_FALSE(FrameRoutineRunner::Run(Ticks(ticks)));
}

}  // namespace
}  // namespace vora
