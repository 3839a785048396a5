// Pins the levels every shipped parameter set generates. Baked packs store only
// seeds, so a change to the generator's draw order (or to the pinned random
// generator, or to a parameter set) silently replaces every shipped level; this
// test is where such a change must show. If the change is intended, re-bake the
// packs and update the hashes (VORA_PRINT_GOLDEN=1 prints the new table).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>

#include "generation/level_generator_wrapper.hpp"
#include "puzzle/level_factory.hpp"

namespace vora {
namespace {

uint64_t Fnv1a(uint64_t h, const std::string& text) {
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

constexpr int32_t kSeeds = 120;

// Hash of the records (or the rejecting validator) of seeds 0 .. kSeeds - 1, per set id.
const std::map<int, uint64_t> kGolden = {
    {0, 0x30fae036dc9e14d3ull}, {1, 0xbac30881e8ba7c17ull}, {2, 0x4b147ffba6224351ull},
    {3, 0x59cd2c7eeba76d53ull}, {4, 0x2e82c4c4a7adbae3ull}, {5, 0x90593adbd4394308ull},
    {6, 0xa8756ad94cb9ad99ull},
};

TEST(GoldenLevels, ShippedParameterSetsGenerateThePinnedLevels) {
    const auto sets = LoadParameterSets(std::string(VORA_ASSETS_DIR) + "/params");
    ASSERT_GE(sets.size(), 6u);
    const bool print = std::getenv("VORA_PRINT_GOLDEN") != nullptr;
    for (const auto& p : sets) {
        LevelGenerator g;
        g.Initialize(p);
        uint64_t h = 1469598103934665603ull;
        for (int32_t seed = 0; seed < kSeeds; ++seed) {
            auto level = g.Generate(seed);
            h = Fnv1a(h, level ? ToJsonText(LevelFactory::SerializeLevelModel(*level)) : g.lastRejectedBy());
        }
        if (print) std::printf("    {%d, 0x%016llxull},\n", p.id, static_cast<unsigned long long>(h));
        auto it = kGolden.find(p.id);
        ASSERT_NE(it, kGolden.end()) << "parameter set " << int(p.id) << " has no pinned hash";
        EXPECT_EQ(h, it->second) << "parameter set " << int(p.id)
                                 << " now generates different levels for seeds 0.." << kSeeds - 1
                                 << ": every baked level of this set has changed";
    }
}

}  // namespace
}  // namespace vora
