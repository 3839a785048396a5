/*
 * Checks that a set of named recipes becomes audio clips with the right length, level and ends. A
 * recipe's drawing function fills a buffer, and the set then scales it to the requested peak and
 * fades it unless it loops. Clips fetched by name are kept, whereas synthesising by name makes a
 * new one.
 */
#include "engine/audio/sound_set.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/error.hpp"
#include "engine/core/log.hpp"

namespace vora {
namespace {

constexpr int kRate = 8000;

// A constant level from the first sample to the last: whatever the set changes shows at the ends.
void Flat(SampleBuffer& out) {
    for (size_t i = 0; i < out.Size(); ++i) out[i] = 0.25f;
}

SoundSet Recipes() {
    return SoundSet(kRate, {{"Tick", 0.1, -6.0f, Flat}, {"Loop", 0.1, -12.0f, Flat, /*loop=*/true}});
}

TEST(SoundSetTest, NormalisesToThePeakAndFadesAllButLoops) {
    SoundSet set = Recipes();
    EXPECT_EQ(set.Names(), (std::vector<std::string>{"Tick", "Loop"}));

    const AudioClipPtr tick = set.Get("Tick");
    ASSERT_NE(tick, nullptr);
    EXPECT_EQ(tick->Name(), "Tick");
    EXPECT_EQ(tick->SampleRate(), kRate);
    EXPECT_NEAR(tick->Duration(), 0.1, 1.0 / kRate);
    // -6 dB is a gain of about 0.501, so the drawn 0.25 has to be roughly doubled to pass.
    EXPECT_NEAR(tick->Peak(), DecibelsToGain(-6.0f), 1e-3);
    EXPECT_EQ(tick->Sample(0, 0), 0.0f);
    EXPECT_EQ(tick->Sample(tick->FrameCount() - 1, 0), 0.0f);

    const AudioClipPtr loop = set.Get("Loop");
    ASSERT_NE(loop, nullptr);
    // A loop must keep its level at both ends, or each repeat would dip at the seam. -12 dB is
    // about 0.2512, just far enough from the drawn 0.25 for this tolerance to notice missing
    // scaling.
    EXPECT_NEAR(loop->Sample(0, 0), DecibelsToGain(-12.0f), 1e-3);
    EXPECT_NEAR(loop->Sample(loop->FrameCount() - 1, 0), DecibelsToGain(-12.0f), 1e-3);
}

TEST(SoundSetTest, KeepsWhatItMadeAndSynthesisesAfreshWhenAsked) {
    SoundSet set = Recipes();
    // Clips are compared by pointer, so this asks for the same object and not merely equal
    // samples.
    EXPECT_EQ(set.Get("Tick"), set.Get("Tick"));
    EXPECT_NE(set.Synthesize("Tick"), set.Get("Tick"));
}

TEST(SoundSetTest, UnknownNameGivesNoClipAndAWarning) {
    SoundSet set = Recipes();
    // Must exist before the lookups, since a capture sees just the lines logged while it is alive.
    ScopedLogCapture log;
    EXPECT_FALSE(set.Has("Trumpet"));
    EXPECT_EQ(set.Get("Trumpet"), nullptr);
    EXPECT_EQ(set.Synthesize("Trumpet"), nullptr);
    EXPECT_EQ(log.Count("[Audio] No sound named \"Trumpet\""), 1);
}

TEST(SoundSetTest, RefusesRecipesItCannotMake) {
    struct Case {
        const char* what;
        std::vector<SoundRecipe> recipes;
    };
    // The repeated name comes with two different lengths, so the name alone makes the clash.
    const std::vector<Case> cases{
        {"no name", {{"", 0.1, -6.0f, Flat}}},
        {"a name twice", {{"Tick", 0.1, -6.0f, Flat}, {"Tick", 0.2, -6.0f, Flat}}},
        {"no length", {{"Tick", 0.0, -6.0f, Flat}}},
        {"no drawing", {{"Tick", 0.1, -6.0f, {}}}},
    };
    for (const Case& c : cases) EXPECT_THROW(SoundSet(kRate, c.recipes), ArgumentError) << c.what;
    EXPECT_THROW(SoundSet(0, {}), ArgumentError);
}

}  // namespace
}  // namespace vora
