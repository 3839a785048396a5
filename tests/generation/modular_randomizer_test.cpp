/*
 * Weighted random draws, in which drawing an entry changes its later chances, are checked for
 * bookkeeping and edge cases. Entries get an item, a count, a priority and a drop, and Initialize
 * turns the priorities into probabilities. A draw takes one off the count, unless the entry is
 * countless, and hands the drop to the other entries. Draws read the shared Random state, so tests
 * that expect a given sequence seed it first.
 */
#include "generation/modular_randomizer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/log.hpp"

namespace vora {
namespace {

// Finds a seed whose first float draw over [0, total] lands in [lo, hi].
int32_t SeedLanding(float total, float lo, float hi) {
    // There is no upper limit, so a range that no draw hits never returns. The search leaves
    // Random one draw further on; callers seed again with the result.
    for (int32_t seed = 0;; ++seed) {
        Random::InitState(seed);
        const float r = Random::Range(0.0f, total);
        if (r >= lo && r <= hi) return seed;
    }
}

float Prob(const ModularRandomizer<char>& r, char item) {
    for (const auto& o : r.randomableObjects())
        if (o.item() == item) return o.Probability();
    return -1.0f;
}

// The generator clears its randomizer for every candidate instead of making a new
// one: a cleared randomizer, filled again, draws what a new one draws.
TEST(ModularRandomizer, ClearedRandomizerDrawsLikeANewOne) {
    auto fill = [](ModularRandomizer<char>& r) {
        r.Add('A', 2, 1.0f, 0.1f, true);
        r.Add('B', 1, 0.5f, 0.2f);
        r.Add('C', 3, 0.2f, 0.1f);
        r.Initialize();
    };
    auto draws = [](ModularRandomizer<char>& r) {
        // Seeding in here gives both randomizers the same numbers, whichever side of the
        // comparison is evaluated first.
        Random::InitState(42);
        std::string out;
        for (int i = 0; i < 12; ++i) out += r.GetRandom();
        return out;
    };
    ModularRandomizer<char> fresh;
    fill(fresh);
    ModularRandomizer<char> reused;
    fill(reused);
    reused.Mute('A');
    reused.PeekRandom();
    draws(reused);
    reused.Clear();
    EXPECT_TRUE(reused.IsEmpty());
    EXPECT_FALSE(reused.isInitialized());
    EXPECT_EQ(reused.peekedStored(), -1);
    fill(reused);
    EXPECT_EQ(draws(reused), draws(fresh));
    EXPECT_FLOAT_EQ(reused.prioritySum(), fresh.prioritySum());
}

TEST(ModularRandomizer, DrawBookkeepingHandsProbabilityToOthers) {
    ModularRandomizer<char> r;
    r.Add('A', 1, 1.0f, 0.0f);
    r.Add('B', 5, 3.0f, 0.25f);
    r.Initialize();
    // A gets 1 / (1 + 3) = 0.25 and B gets 3 / 4.
    EXPECT_FLOAT_EQ(Prob(r, 'A'), 0.25f);
    EXPECT_FLOAT_EQ(Prob(r, 'B'), 0.75f);

    // A covers 0 to 0.25 and B the rest up to 1, so the range stays clear of the border.
    Random::InitState(SeedLanding(1.0f, 0.3f, 0.99f));  // lands on B
    EXPECT_EQ(r.GetRandom(), 'B');
    // B loses its drop, 0.75 - 0.25 = 0.5, and A, the only other entry, gains all of it: 0.25 +
    // 0.25 = 0.5.
    EXPECT_FLOAT_EQ(Prob(r, 'B'), 0.5f);
    EXPECT_EQ(r.randomableObjects()[1].count(), 4);
    EXPECT_FLOAT_EQ(Prob(r, 'A'), 0.5f);

    Random::InitState(SeedLanding(1.0f, 0.0f, 0.45f));  // lands on A
    EXPECT_EQ(r.GetRandom(), 'A');
    // A had a count of 1, so this draw removes it. Its priority leaves the sum, 4 - 1 = 3, and B
    // holds the whole probability.
    EXPECT_EQ(r.randomableObjects().size(), 1u);
    EXPECT_FLOAT_EQ(r.prioritySum(), 3.0f);
    EXPECT_FLOAT_EQ(Prob(r, 'B'), 1.0f);
}

TEST(ModularRandomizer, IgnoredAddsAndConstructionErrors) {
    ModularRandomizer<int> r;
    // Add skips a zero count or priority silently, while building the entry directly throws.
    r.Add(1, 0, 1.0f, 0.0f);
    r.Add(2, 3, 0.0f, 0.0f);
    EXPECT_TRUE(r.IsEmpty());
    try {
        ModularRandomizer<int>::RandomableObject bad(1, 0, false, 1.0f, 0.0f, false);
        FAIL();
    } catch (const GeneralError& e) {
        EXPECT_STREQ(e.what(), "Maximum count cannot be <= 0!");
    }
    r.Add(3, 1, 1.0f, 0.0f);
    EXPECT_THROW(r.PeekRandom(), GeneralError);  // not initialised
}

TEST(ModularRandomizer, MutingEverythingLogsAndDrawsNothing) {
    ModularRandomizer<int> r;
    r.Add(7, 2, 1.0f, 0.1f);
    r.Add(8, 2, 1.0f, 0.1f);
    r.Initialize();
    r.Mute(7);
    r.Mute(8);
    r.Mute(99);  // not in the list: ignored
    EXPECT_FALSE(r.CanRandomize());
    Random::InitState(5);
    const auto before = Random::GetState();
    ScopedLogCapture log;
    EXPECT_EQ(r.GetRandom(), 0);
    EXPECT_TRUE(log.Contains("Randomization not possible!"));
    EXPECT_EQ(Random::GetState(), before);  // no draw
    r.Unmute(8);
    EXPECT_EQ(r.GetRandom(), 8);  // the only unmuted entry
}

// After a draw of an entry that holds all but nothing of the priority sum, the others'
// share is a drop over a zero remainder: not a number. A muted entry is still never drawn.
TEST(ModularRandomizer, NotANumberProbabilityNeverDrawsAMutedEntry) {
    ModularRandomizer<char> r;
    r.Add('A', 2, 1.0f, 0.0f, true);
    // In float 1 + 1e30 is 1e30, so B's probability is exactly 1 and A's share becomes 0 / 0.
    r.Add('B', 3, 1e30f, 0.0f);
    r.Initialize();
    Random::InitState(1);
    ASSERT_EQ(r.GetRandom(), 'B');
    ASSERT_TRUE(std::isnan(r.randomableObjects()[0].Probability()));
    r.Mute('B');
    for (int i = 0; i < 5; ++i) EXPECT_EQ(r.GetRandom(), 'A');
}

TEST(ModularRandomizer, CountlessEntryStaysAndFullDropLimitsToOneDraw) {
    ModularRandomizer<int> r;
    r.Add(1, 2, 1.0f, 0.5f, true);
    r.Add(2, 9, 1.0f, 1.0f);
    r.Initialize();
    // Entry 1 is countless: its count stays 2, and it survives although its starting probability
    // of 0.5 is no larger than its drop.
    for (int i = 0; i < 5; ++i) {
        r.Mute(2);
        EXPECT_EQ(r.GetRandom(), 1);
        r.Unmute(2);
    }
    EXPECT_TRUE(r.CanBeRandomized(1));
    EXPECT_EQ(r.randomableObjects()[0].count(), 2);
    r.Mute(1);
    EXPECT_EQ(r.GetRandom(), 2);
    EXPECT_FALSE(r.CanBeRandomized(2));  // probability <= drop: gone after one draw
}

TEST(ModularRandomizer, PeekDoesNotChangeStateUntilAccepted) {
    ModularRandomizer<int> r;
    r.Add(1, 3, 1.0f, 0.2f);
    r.Add(2, 3, 1.0f, 0.2f);
    r.Initialize();
    Random::InitState(3);
    const int item = r.PeekRandom();
    EXPECT_FLOAT_EQ(r.randomableObjects()[0].Probability(), 0.5f);
    EXPECT_GE(r.peekedStored(), 0);
    r.AcceptPreviouslyPeeked();
    EXPECT_EQ(r.peekedStored(), -1);
    // Items 1 and 2 sit at indexes 0 and 1. The chosen one falls to 0.5 - 0.2 = 0.3 and the other
    // rises to 0.7.
    const size_t chosen = static_cast<size_t>(item - 1);
    EXPECT_FLOAT_EQ(r.randomableObjects()[chosen].Probability(), 0.3f);
    EXPECT_FLOAT_EQ(r.randomableObjects()[1 - chosen].Probability(), 0.7f);
}

TEST(ModularRandomizer, RemoveFirstOrAllInstances) {
    ModularRandomizer<int> r;
    r.Add(4, 1, 1.0f, 0.0f);
    r.Add(4, 1, 2.0f, 0.0f);
    r.Add(5, 1, 1.0f, 0.0f);
    r.Initialize();
    // Only the first 4 goes, with priority 1, so 4 - 1 = 3 is left. Removing also ends the
    // initialised state.
    r.Remove(4, false);
    EXPECT_EQ(r.randomableObjects().size(), 2u);
    EXPECT_FLOAT_EQ(r.prioritySum(), 3.0f);
    EXPECT_FALSE(r.isInitialized());
    r.Remove(4);
    EXPECT_EQ(r.randomableObjects().size(), 1u);
    EXPECT_FLOAT_EQ(r.prioritySum(), 1.0f);
}

}  // namespace
}  // namespace vora
