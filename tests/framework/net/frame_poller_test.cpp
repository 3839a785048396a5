/*
 * Checks that a step runs once per tick, beginning with the tick after its start, until it returns
 * true.
 */
#include "framework/net/frame_poller.hpp"

#include <gtest/gtest.h>

namespace vora {
namespace {

TEST(ManualFramePollerTest, StepsRunOncePerFrameFromTheNextFrameUntilDone) {
    ManualFramePoller frames;
    int runs = 0;
    int nestedRuns = 0;
    frames.Start([&] {
        ++runs;
        // Started during tick 1, this step first runs in tick 2, returns true and is dropped.
        if (runs == 1) frames.Start([&] { return ++nestedRuns == 1; });
        return runs == 3;
    });
    EXPECT_EQ(runs, 0);
    frames.Tick();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(nestedRuns, 0);
    frames.Tick();
    frames.Tick();
    frames.Tick();
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(nestedRuns, 1);
    EXPECT_EQ(frames.ActiveCount(), 0u);
}

}  // namespace
}  // namespace vora
