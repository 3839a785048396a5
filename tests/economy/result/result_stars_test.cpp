/*
 * Checks how the result window's stars are timed and laid out. Each test opens a window through
 * the fixture, takes its ResultStars and calls SetAnimation again with its own counts of earned
 * and shown stars. The timing test then steps frames and notes when each star changes tint and
 * bursts, while the layout test reads the transforms straight after the call.
 */
#include "economy/result/result_stars.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "economy/result/result_star.hpp"
#include "engine/scene/particle_system.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/ui_image.hpp"
#include "result_fixture.hpp"

namespace vora::testing {
namespace {

/// Counts the clips of the stars.
class StarClips final : public IResultSounds {
public:
    // Star indices in the order their clips were played.
    std::vector<int> stars;
    void PlayWinScreen() override {}
    void PlayCurrencyGainSmall() override {}
    void PlayResultStar(int index) override { stars.push_back(index); }
};

class ResultStarsTest : public ResultTest {
protected:
    // Counts any departure from the inactive tint, so a star is lit as soon as its colour starts
    // to change.
    static bool Lit(const ResultStar& star) { return !(star.starImage->color == star.inactiveColor); }
    // The star's own transform, which carries its place on the arc. The pop is checked on the
    // transform of the star's image instead.
    static Transform& Place(const ResultStar& star) { return *star.Object().GetComponent<Transform>(); }
};

TEST_F(ResultStarsTest, EarnedStarsPopInOneAfterAnother) {
    ResultWindow* window = WinAndOpen(0, 0, 2);
    ASSERT_NE(window, nullptr);
    ResultStars& arc = *window->resultStars;
    StarClips clips;
    arc.SetAnimation(2, 3, &clips);  // again, from now, with clips to count
    ASSERT_EQ(arc.starList.size(), 3u);
    // -1 means not seen yet, and only the first sighting is kept. The 60 steps cover 3 s, well
    // past 1.70 s, when a third star would have popped.
    std::vector<double> litAt(3, -1);
    std::vector<double> burstAt(3, -1);
    for (int i = 1; i <= 60; ++i) {
        Step(0.05);
        for (int s = 0; s < 3; ++s) {
            if (litAt[s] < 0 && Lit(*arc.starList[s])) litAt[s] = i * 0.05;
            if (burstAt[s] < 0 && arc.starList[s]->particles->IsPlaying()) burstAt[s] = i * 0.05;
        }
    }
    // 1 s before the first, 0.35 s between two; the tint shows one frame after the pop starts.
    EXPECT_NEAR(litAt[0], 1.05, 0.051);
    // The second pop starts at 1 + 0.35 = 1.35 s and shows a frame later. The tolerance is one
    // frame of 0.05 s plus a little for rounding.
    EXPECT_NEAR(litAt[1], 1.40, 0.051);
    EXPECT_EQ(litAt[2], -1) << "the third star was not earned";
    EXPECT_EQ(clips.stars, (std::vector<int>{0, 1}));
    EXPECT_EQ(arc.starList[0]->starImage->color, arc.starList[0]->activeColor);
    EXPECT_NEAR(arc.starList[0]->starImage->Object().GetComponent<Transform>()->LocalScale().x, 1.0f, 1e-4f)
        << "the pop settles at full size";
    // The burst follows 0.075 s after the pop starts.
    EXPECT_NEAR(burstAt[0], 1.10, 0.051);
    EXPECT_NEAR(burstAt[1], 1.45, 0.051);
    EXPECT_EQ(burstAt[2], -1);
}

TEST_F(ResultStarsTest, TheArcCentresItsShownStarsAtTheTop) {
    ResultWindow* window = WinAndOpen(0, 0, 1);
    ASSERT_NE(window, nullptr);
    ResultStars& arc = *window->resultStars;
    // With one star shown the others are switched off, and the single star takes the top of the
    // arc, upright and at full size.
    arc.SetAnimation(1, 1);
    EXPECT_TRUE(arc.starList[0]->Object().ActiveSelf());
    EXPECT_FALSE(arc.starList[1]->Object().ActiveSelf());
    EXPECT_FALSE(arc.starList[2]->Object().ActiveSelf());
    EXPECT_NEAR(Place(*arc.starList[0]).LocalPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(Place(*arc.starList[0]).LocalPosition().y, 0.0f, 1e-3f);
    EXPECT_NEAR(Place(*arc.starList[0]).LocalRotation(), 0.0f, 1e-4f);
    EXPECT_NEAR(Place(*arc.starList[0]).LocalScale().x, 1.0f, 1e-6f);

    arc.SetAnimation(3, 3);
    const float r = arc.radius;
    // The arc's angle is in degrees, as is LocalRotation, but sin and cos need radians.
    const float a = arc.angle * std::numbers::pi_v<float> / 180.0f;
    const Transform& left = Place(*arc.starList[0]);
    const Transform& right = Place(*arc.starList[2]);
    EXPECT_NEAR(left.LocalPosition().x, -r * std::sin(a), 1e-2f);
    // The circle's centre lies r below the origin, so a star turned by a sits at height -r + r cos
    // a, which is 0 for the middle one.
    EXPECT_NEAR(left.LocalPosition().y, -r + r * std::cos(a), 1e-2f) << "lower than the middle one";
    EXPECT_NEAR(right.LocalPosition().x, r * std::sin(a), 1e-2f);
    EXPECT_NEAR(left.LocalRotation(), arc.angle, 1e-3f) << "tilted outwards";
    EXPECT_NEAR(right.LocalRotation(), -arc.angle, 1e-3f);
    // Stars shrink in proportion to their angle from the top, counted in degrees.
    EXPECT_NEAR(left.LocalScale().x, 1.0f - arc.angle * arc.scale, 1e-5f);
    EXPECT_NEAR(Place(*arc.starList[1]).LocalPosition().y, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace vora::testing
