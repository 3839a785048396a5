#include "engine/audio/envelope.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace vora {
namespace {

TEST(AdsrTest, StartsAndEndsAtZeroWithoutJumps) {
    const Adsr env{0.01, 0.1, 0.5f, 0.2};
    const double gate = 0.3;
    EXPECT_EQ(env.Level(0.0, gate), 0.0f);
    EXPECT_NEAR(env.Level(0.01, gate), 1.0f, 1e-4f);
    EXPECT_NEAR(env.Level(0.2, gate), 0.5f, 1e-6f);
    EXPECT_EQ(env.Level(gate + 0.2, gate), 0.0f);
    EXPECT_EQ(env.Level(-1.0, gate), 0.0f);
    EXPECT_DOUBLE_EQ(env.Length(gate), 0.5);
    // A note released during its attack falls from where it was, not from full level.
    float previous = 0.0f;
    for (int i = 1; i <= 100000; ++i) {
        const double t = 0.5 * i / 100000.0;
        const float level = env.Level(t, 0.005);
        ASSERT_LE(std::abs(level - previous), 0.002f) << t;
        previous = level;
    }
}

}  // namespace
}  // namespace vora
