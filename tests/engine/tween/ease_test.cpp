/*
 * Checks the easing curves at their ends, at hand-computed points between, and by name. The loops
 * over all eases cast plain integers to the enum, so they rely on its values running from 0 to
 * kEaseCount - 1 without gaps.
 */
#include "engine/tween/ease.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace vora {
namespace {

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i < kEaseCount; ++i) {
        const Ease ease = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(EaseName(ease)));
        // Exact comparison on purpose: an animation driven by the curve should land on its end
        // value without a rounding residue.
        EXPECT_EQ(EvaluateEase(ease, 0.0), 0.0);
        EXPECT_EQ(EvaluateEase(ease, 1.0), 1.0);
        // Outside 0..1 and NaN clamp to the end points.
        EXPECT_EQ(EvaluateEase(ease, -0.5), 0.0);
        EXPECT_EQ(EvaluateEase(ease, 1.5), 1.0);
        EXPECT_EQ(EvaluateEase(ease, std::nan("")), 0.0);
    }
}

// One sample of a curve: the ease, the input time and the eased value expected there.
struct MidValue {
    Ease ease;
    double t;
    double expected;
};

// Many in-out curves are sampled at 0.25 or 0.75, because a symmetric one gives 0.5 at the middle
// whatever its power. At 0.25 the result is half the in curve at 0.5: InOutBounce gives 0.234375 /
// 2 = 0.1171875.
TEST(EaseTest, KnownMidValues) {
    // Taken from the engine's default, so the Back expectations follow if that constant changes.
    const double s = kDefaultOvershoot;
    const MidValue cases[] = {
        {Ease::Linear, 0.5, 0.5},
        {Ease::InSine, 0.5, 1.0 - std::sqrt(0.5)},
        {Ease::OutSine, 0.5, std::sqrt(0.5)},
        {Ease::InOutSine, 0.25, (1.0 - std::sqrt(0.5)) / 2.0},
        {Ease::InQuad, 0.5, 0.25},
        {Ease::OutQuad, 0.5, 0.75},
        {Ease::InOutQuad, 0.25, 0.125},
        {Ease::InOutQuad, 0.75, 0.875},
        {Ease::InCubic, 0.5, 0.125},
        {Ease::OutCubic, 0.5, 0.875},
        {Ease::InOutCubic, 0.25, 0.0625},
        {Ease::InQuart, 0.5, 0.0625},
        {Ease::OutQuart, 0.5, 0.9375},
        {Ease::InOutQuart, 0.75, 0.96875},
        {Ease::InQuint, 0.5, 0.03125},
        {Ease::OutQuint, 0.5, 0.96875},
        {Ease::InOutQuint, 0.25, 0.015625},
        {Ease::InExpo, 0.5, 0.03125},
        {Ease::OutExpo, 0.5, 0.96875},
        {Ease::InOutExpo, 0.25, 0.015625},
        {Ease::InCirc, 0.5, 1.0 - std::sqrt(0.75)},
        {Ease::OutCirc, 0.5, std::sqrt(0.75)},
        {Ease::InOutCirc, 0.25, (1.0 - std::sqrt(0.75)) / 2.0},
        {Ease::InElastic, 0.5, -0.015625},
        {Ease::OutElastic, 0.5, 1.015625},
        {Ease::InOutElastic, 0.5, 0.5},
        {Ease::InBack, 0.5, (s + 1.0) * 0.125 - s * 0.25},
        {Ease::OutBack, 0.5, 1.0 - (s + 1.0) * 0.125 + s * 0.25},
        {Ease::InOutBack, 0.5, 0.5},
        {Ease::InBounce, 0.5, 0.234375},
        {Ease::OutBounce, 0.5, 0.765625},
        {Ease::OutBounce, 1.0 / 2.75, 1.0},
        {Ease::InOutBounce, 0.25, 0.1171875},
    };
    for (const MidValue& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.t));
        // The tolerance absorbs rounding in the sines, roots and powers.
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-12);
    }
}

TEST(EaseTest, BackOvershootIsAdjustable) {
    // OutBack(0.5) = 1 - (s + 1) / 8 + s / 4, so overshoot 2 gives 1.125.
    EXPECT_NEAR(EvaluateEase(Ease::OutBack, 0.5, 2.0), 1.125, 1e-12);
    // The in curve mirrors it: 3 / 8 - 2 / 4 = -0.125, dipping below the start before rising.
    EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.5, 2.0), -0.125, 1e-12);
    // The overshoot means nothing to other eases.
    EXPECT_EQ(EvaluateEase(Ease::OutQuad, 0.5, 3.0), 0.75);
}

TEST(EaseTest, NamesRoundTrip) {
    for (int i = 0; i < kEaseCount; ++i) {
        const Ease ease = static_cast<Ease>(i);
        // Also proves the names distinct, since a shared name could parse back to only one of its
        // eases.
        EXPECT_EQ(ParseEase(EaseName(ease)), ease);
    }
    EXPECT_EQ(EaseName(Ease::InOutBounce), "InOutBounce");
    // Matching is case-sensitive, and an unknown name yields nullopt rather than some default
    // ease.
    EXPECT_EQ(ParseEase("outback"), std::nullopt);
    EXPECT_EQ(ParseEase(""), std::nullopt);
}

}  // namespace
}  // namespace vora
