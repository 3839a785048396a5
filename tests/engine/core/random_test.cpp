// The pinned generator: any change here renames every shipped level.
#include "engine/core/random.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace vora {
namespace {

// The seeds are signed and include -1 and the largest int32_t, so the conversion to unsigned state
// is pinned too. The outputs are listed in draw order.
struct GoldenCase {
    int32_t seed;
    std::vector<uint32_t> first;
};

// Computed independently from the algorithm's definition (xoshiro128** seeded
// through the splitmix-style mixer).
const GoldenCase kGolden[] = {
    {0, {3809008728u, 1133695204u, 53579671u, 2891528803u, 139681546u}},
    {1, {2442144158u, 3238099751u, 3819917871u, 2104621829u, 2021136066u}},
    {-1, {835879718u, 1921286648u, 2356205009u, 1885780724u, 980451116u}},
    {12345, {518667457u, 440444462u, 4232892992u, 3757857622u, 3939018813u}},
    {2147483647, {4273413024u, 512412270u, 2725035094u, 3323596758u, 4045068010u}},
};

TEST(Random, FirstOutputsArePinned) {
    for (const auto& c : kGolden) {
        // The generator's state is shared by the whole program, so each case reseeds and does not
        // depend on what ran before.
        Random::InitState(c.seed);
        for (size_t i = 0; i < c.first.size(); ++i)
            EXPECT_EQ(Random::NextUInt(), c.first[i]) << "seed " << c.seed;
    }
}

// A range that is empty or inverted has no choice to make but must still draw once. Otherwise
// changing a range's bounds would shift every later number from the same seed.
TEST(Random, EveryRangeConsumesExactlyOneDraw) {
    Random::InitState(99);
    Random::NextUInt();
    // The reference state: seed 99 advanced by exactly one output. A call that draws zero or two
    // times ends in a different state.
    const auto afterOne = Random::GetState();
    struct Call {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*call)();
    };
    const Call calls[] = {
        {"int", [] { Random::Range(0, 10); }},
        {"empty int", [] { Random::Range(5, 5); }},
        {"inverted int", [] { Random::Range(7, 3); }},
        {"float", [] { Random::Range(0.0f, 1.0f); }},
        {"float point", [] { Random::Range(2.0f, 2.0f); }},
    };
    for (const auto& c : calls) {
        Random::InitState(99);
        c.call();
        EXPECT_EQ(Random::GetState(), afterOne) << c.name;
    }
}

TEST(Random, IntRangeFollowsTheModuloRule) {
    // The three ranges below use up these outputs in turn, so their order matters. The first gives
    // 1004282400 % 10 = 0 and so returns -5.
    Random::InitState(7);
    // First outputs of seed 7: 1004282400, 2200021487, 1928073449.
    EXPECT_EQ(Random::Range(-5, 5), -5 + static_cast<int32_t>(1004282400u % 10u));
    // Returns the lower bound yet still uses up the second output, which leaves the third for the
    // next call.
    EXPECT_EQ(Random::Range(3, 3), 3);
    // The span is 4294967295, too wide for int32_t, so the sum is done in 64 bits. The output is
    // smaller than the span and passes the modulo unchanged, giving -219410199. The upper bound
    // itself is not reachable.
    EXPECT_EQ(Random::Range(INT32_MIN, INT32_MAX),
              static_cast<int32_t>(static_cast<int64_t>(INT32_MIN) + 1928073449u % 4294967295u));
}

TEST(Random, FloatRangeIncludesBothEnds) {
    Random::InitState(42);
    EXPECT_FLOAT_EQ(Random::Range(0.0f, 1.0f), 0.6606157422065735f);
    // u >> 8 spans 0 .. 16777215, so both ends are reachable.
    EXPECT_EQ(static_cast<float>(0xFFFFFFFFu >> 8) / 16777215.0f, 1.0f);
    for (int i = 0; i < 1000; ++i) {
        // The upper bound is allowed here, unlike in the integer version.
        const float f = Random::Range(-2.0f, 3.0f);
        EXPECT_GE(f, -2.0f);
        EXPECT_LE(f, 3.0f);
    }
}

TEST(Random, AllZeroStateIsAvoided) {
    // No 32-bit seed mixes to four zero words, but the guard must hold regardless.
    Random::InitState(0);
    const auto s = Random::GetState();
    EXPECT_FALSE(s.s0 == 0 && s.s1 == 0 && s.s2 == 0 && s.s3 == 0);
}

}  // namespace
}  // namespace vora
