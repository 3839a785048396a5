/*
 * Checks how pack files are read and how their stars are added up. JSON text built in memory goes
 * through the parser, and the resulting error must match word for word, including the position of
 * the level. Totals are then tested on packs built directly in code, which can hold star counts
 * the parser would refuse.
 */
#include "generation/level_pack_data.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "engine/core/error.hpp"

namespace vora {
namespace {

// The leading null takes index 0, so the entry under test is reported as level 1. It also shows
// that a null level is accepted.
std::string PackWithLevel(const std::string& entry) {
    return R"({"levelPacks":[{"title":"t","levels":[null,)" + entry + "]}]}";
}

// Star counts of pack entries are whole numbers a level can hold; the error names the file,
// the pack, the level and the member.
TEST(LevelPackData, RefusesStarCountsOutsideWhatALevelCanHold) {
    const struct {
        const char* entry;
        const char* error;
    } cases[] = {
        {R"({"kind":"baked","stars":2147483647,"seed":1,"parametersID":0})",
         "packs.json: pack 0, level 1: stars: 2147483647 is outside 0 to 4096"},
        {R"({"kind":"baked","stars":-1,"seed":1,"parametersID":0})",
         "packs.json: pack 0, level 1: stars: -1 is outside 0 to 4096"},
        {R"({"kind":"baked","stars":3,"seed":1e30,"parametersID":0})",
         "packs.json: pack 0, level 1: seed: 1e+30 is outside -2147483648 to 2147483647"},
        {R"({"kind":"record","stars":1e30,"record":{"size":{"x":1,"y":1},"serializedTiles":[{"position":{"x":0,"y":0},"id":0,"tileType":2,"rotation":0,"connectionLayers":[{"value":1,"targetValue":1,"connections":[{"x":0,"y":1}]}]}]}})",
         "packs.json: pack 0, level 1: stars: 1e+30 is outside -2147483648 to 2147483647"},
        {R"({"kind":"record","stars":5000,"record":{"size":{"x":1,"y":1},"serializedTiles":[{"position":{"x":0,"y":0},"id":0,"tileType":2,"rotation":0,"connectionLayers":[{"value":1,"targetValue":1,"connections":[{"x":0,"y":1}]}]}]}})",
         "packs.json: pack 0, level 1: stars: 5000 is outside 0 to 4096"},
    };
    // Both kinds of entry share the 0 to 4096 limit, while 1e30 is stopped earlier, at the
    // conversion to 32 bits.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        try {
            (void)ParseLevelPacks(Json::parse(PackWithLevel(c.entry)), "packs.json", ".");
            ADD_FAILURE() << "accepted";
        } catch (const GeneralError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
    const LevelPacksData ok = ParseLevelPacks(
        Json::parse(PackWithLevel(R"({"kind":"baked","stars":4096,"seed":1,"parametersID":0})")), "p", ".");
    // The null level adds nothing, and 4096 itself is still allowed.
    EXPECT_EQ(ok.TotalStars(), 4096);
}

// Each pack holds two levels of 2147483647 stars, so a plain int32_t sum would overflow within the
// first pack. The total must stay at the maximum per pack, across packs and in the written JSON.
TEST(LevelPackData, StarTotalsStopAtTheLargestCount) {
    LevelPacksData packs;
    for (int p = 0; p < 2; ++p) {
        LevelPackData pack;
        for (int l = 0; l < 2; ++l) {
            auto entry = std::make_shared<BakedLevelConfig>();
            entry->stars = std::numeric_limits<int32_t>::max();
            pack.levels.push_back(entry);
        }
        packs.levelPacks.push_back(std::move(pack));
    }
    EXPECT_EQ(packs.levelPacks[0].TotalStars(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(packs.TotalStars(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(LevelPacksToJson(packs)["totalStars"], std::numeric_limits<int32_t>::max());
}

}  // namespace
}  // namespace vora
