#pragma once
// An engine on a manual clock: tests step frames by hand.
#include <gtest/gtest.h>

#include "engine/runtime/engine.hpp"

namespace vora::testing {

class RuntimeTest : public ::testing::Test {
protected:
    /// Moves the clock by `seconds` and runs one frame.
    void Step(double seconds = 0.25) {
        clock.Advance(seconds);
        engine.Loop().RunFrame();
    }
    void StepFrames(int frames, double seconds = 0.25) {
        for (int i = 0; i < frames; ++i) Step(seconds);
    }
    int64_t Frame() { return engine.Loop().Time().frameCount; }

    ManualClock clock;
    Engine engine{clock};
};

}  // namespace vora::testing
