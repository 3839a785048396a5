/*
 * Changes the balance in a running scene and checks how the coin counter answers: its text, the
 * punch of its scale, sounds and the particle burst. The fixture starts from a balance of 100 with
 * the level packs tab shown. Tests then change the balance and step time by hand, in short steps
 * to catch an animation midway and longer ones to see where it ends.
 */
#include "ui/tabs/currency_view.hpp"

#include <gtest/gtest.h>

#include "engine/scene/particle_system.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/ui_text.hpp"
#include "tabs_fixture.hpp"
#include "ui/tabs/currency_particles.hpp"

namespace vora::testing {
namespace {

using Strings = std::vector<std::string>;

class CurrencyTest : public TabsTest {
protected:
    void SetUp() override {
        // Credited before the screens start, so the counter comes up on 100 and this gain is not
        // one of the changes under test.
        economy.AddCurrency(100);
        Start();
        model->ShowTab(TabType::LevelPacks, false);
        StepFrames(3, 0.1);
        // Drops whatever sounded during the start, so that each test sees only its own feedback.
        feedback.played.clear();
    }
    std::string Text() const { return screens.currency->currencyText->text; }
    float Scale() const { return screens.currency->Object().GetComponent<Transform>()->LocalScale().x; }
    const ParticleSystem& Burst() const { return *screens.particles->particles; }
    float OverlayCounterScale() const {
        return screens.particles->currency->GetComponent<Transform>()->LocalScale().x;
    }
};

TEST_F(CurrencyTest, StartsOnTheBalance) {
    EXPECT_EQ(Text(), "100");
    EXPECT_EQ(screens.currency->Currency(), 100);
}

TEST_F(CurrencyTest, SmallChangesJumpWithAPunchAndOnlySpendsSound) {
    // The cases build on one another and must keep their order: 100 + 20 = 120, 120 - 30 = 90, 90
    // + 1 = 91.
    const struct {
        int change;
        std::string text;
        Strings sounds;
    } cases[] = {
        {20, "120", {}},
        {-30, "90", {"spent"}},
        {1, "91", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        feedback.played.clear();
        if (c.change > 0)
            economy.AddCurrency(c.change);
        else
            ASSERT_TRUE(economy.TryUseCurrency(-c.change));
        // Two short frames: the text has already jumped, while the punch is still under way.
        Step(0.02);
        Step(0.02);
        EXPECT_EQ(Text(), c.text);
        EXPECT_NE(Scale(), 1.0f) << "punch";
        EXPECT_EQ(feedback.played, c.sounds);
        StepFrames(4, 0.1);
        EXPECT_FLOAT_EQ(Scale(), 1.0f);
    }
}

TEST_F(CurrencyTest, BigGainCountsUpWithSoundAndHapticAndBursts) {
    // One more than the gain of 20 that merely jumps in the test above, so the two tests together
    // fix the threshold.
    economy.AddCurrency(21);
    EXPECT_EQ(feedback.played, (Strings{"gainBig", "haptic"}));
    Step(0.02);
    Step(0.4);
    // After 0.42 s the number must lie strictly between the old balance and the new one, which a
    // jump would not satisfy.
    const int halfway = std::stoi(Text());
    EXPECT_GT(halfway, 100);
    EXPECT_LT(halfway, 121);
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "no punch on a big gain";
    EXPECT_TRUE(Burst().IsPlaying() || !Burst().Particles().empty());
    StepFrames(5, 0.1);
    EXPECT_EQ(Text(), "121");
}

TEST_F(CurrencyTest, ALaterChangeDuringACountEndsOnTheNewBalance) {
    economy.AddCurrency(50);
    Step(0.02);
    Step(0.2);
    // Spent 0.22 s into the count from 100 to 150. The count must not finish on its old target:
    // 150 - 10 = 140.
    ASSERT_TRUE(economy.TryUseCurrency(10));
    StepFrames(12, 0.1);
    EXPECT_EQ(Text(), "140");
}

TEST_F(CurrencyTest, BurstOnlyForGainsAboveTheThresholdAndCounterHidesAfterIt) {
    EXPECT_FLOAT_EQ(OverlayCounterScale(), 0.0f);
    economy.AddCurrency(20);
    StepFrames(2, 0.02);
    EXPECT_FALSE(Burst().IsPlaying());
    EXPECT_TRUE(Burst().Particles().empty());

    economy.AddCurrency(25);
    StepFrames(3, 0.02);
    EXPECT_FALSE(Burst().Particles().empty());
    // Without an open window the counter above the windows stays hidden.
    EXPECT_FLOAT_EQ(OverlayCounterScale(), 0.0f);
}

TEST_F(CurrencyTest, ShownCounterHidesAfterTwiceTheParticleDuration) {
    CurrencyParticles& particles = *screens.particles;
    // Called directly, because a gain without an open window leaves this counter hidden, as the
    // test above shows.
    particles.Animate(true, true);
    StepFrames(5, 0.1);
    EXPECT_FLOAT_EQ(OverlayCounterScale(), 1.0f);
    StepFrames(10, 0.1);  // past 2 x 0.6 s and the hide
    EXPECT_FLOAT_EQ(OverlayCounterScale(), 0.0f);
}

TEST_F(CurrencyTest, PressingTheCounterOpensTheShop) {
    Tap(*screens.currency->Object().GetComponent<RectTransform>());
    EXPECT_EQ(model->CurrentTab(), TabType::Marketplace);
}

}  // namespace
}  // namespace vora::testing
