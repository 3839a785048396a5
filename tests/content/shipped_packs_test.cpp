// Walks every level the game ships: the hand-made tutorial records and the baked
// seeds of assets/levelpacks/levelpacks.json. A failure names the entry as
// pack/level (both one-based, as the player sees them).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "generation/level_generator_wrapper.hpp"
#include "generation/level_pack_data.hpp"
#include "generation/level_quality.hpp"
#include "puzzle/gameplay_model.hpp"
#include "puzzle/level_factory.hpp"
#include "puzzle/level_record_check.hpp"

namespace vora {
namespace {

// Loads the shipped packs and parameter sets once and checks them level by level and as a whole.
// AllEntries flattens the packs into EntryRef values, which become the cases of ShippedLevel and
// also drive the walks in the plain tests. A baked entry is regenerated from its seed, while a
// record is built directly, and both then face the same checks on stars, taps and the starting
// state. A load failure is stored as text, so each test asserts that the text is empty before it
// uses the data.
constexpr int32_t kMinimumTaps = 3;
constexpr int32_t kMinimumPacks = 8;
constexpr int32_t kMinimumLevels = 200;

/// The shipped packs and parameter sets, loaded once; a load failure is kept as text.
struct Shipped {
    LevelPacksData packs;
    std::vector<LevelGeneratorParameters> sets;
    // Empty means that both loads succeeded.
    std::string error;

    static const Shipped& Get() {
        // The first caller triggers the load and later callers share the result. That first caller
        // is normally the listing of test cases, which runs before any test body.
        static const Shipped shipped = Load();
        return shipped;
    }

private:
    static Shipped Load() {
        Shipped s;
        try {
            // The packs load before the sets, so a failure in the sets still leaves the packs
            // filled and the level cases listed; each of them then reports the error.
            s.packs = LoadLevelPacksFile(std::string(VORA_ASSETS_DIR) + "/levelpacks/levelpacks.json");
            s.sets = LoadParameterSets(std::string(VORA_ASSETS_DIR) + "/params");
        } catch (const std::exception& e) {
            // Caught here because an exception while the cases are being listed would escape every
            // test. If the packs failed, the list is empty and the plain tests report the text.
            s.error = e.what();
        }
        return s;
    }
};

/// One shipped entry and its level number (its global index across packs).
struct EntryRef {
    int32_t pack = 0;
    int32_t level = 0;
    // Runs from 0 and does not restart at a new pack. The seed check depends on it.
    int32_t levelNumber = 0;
};

// Turns the zero-based indices into the player's numbering: pack 0, level 2 becomes "1-3".
std::string Name(const EntryRef& e) {
    return std::to_string(e.pack + 1) + "-" + std::to_string(e.level + 1);
}

// Googletest finds this by argument-dependent lookup and uses it to print the parameter of a
// failed case, so it must stay in the namespace of EntryRef.
void PrintTo(const EntryRef& e, std::ostream* os) {
    *os << "level " << Name(e);
}

// The number advances for every slot, tutorials and empty slots included. With packs of 10 and 12
// levels, the first level of the second pack gets number 10.
std::vector<EntryRef> AllEntries() {
    std::vector<EntryRef> out;
    const LevelPacksData& packs = Shipped::Get().packs;
    int32_t number = 0;
    for (int32_t p = 0; p < packs.NumPacks(); ++p)
        for (int32_t l = 0; l < packs.levelPacks[static_cast<size_t>(p)].NumLevels(); ++l)
            out.push_back({p, l, number++});
    return out;
}

int32_t CountStarTiles(const LevelModel& level) {
    int32_t stars = 0;
    level.ForEachTile([&](const TileModel& t) { stars += t.tileType == TileType::Star ? 1 : 0; });
    return stars;
}

// Reads the layer values as they stand, where -1 marks a conflict. The tutorial test initializes
// the model first, so that the values reflect the starting rotations.
bool HasConflict(const LevelModel& level) {
    bool conflict = false;
    level.ForEachTile([&](const TileModel& t) {
        for (const auto& l : t.rotatedConnectionLayers()) conflict = conflict || l.value == -1;
    });
    return conflict;
}

/// The record with every tile turned to its solution.
SerializedLevelModel Solved(SerializedLevelModel record) {
    // The record arrives by value, so the caller's copy keeps its starting rotations. Rotation 0
    // is the solved position of every tile.
    for (auto& t : record.serializedTiles) t.rotation = 0;
    return record;
}

/// Authoring rules of hand-made records beyond the structural record check.
void ExpectAuthoredWell(const SerializedLevelModel& record) {
    std::set<int32_t> ids;
    for (const auto& t : record.serializedTiles) {
        SCOPED_TRACE("tile id " + std::to_string(t.id) + " at " + t.position.ToString());
        // The insert reports false when the id is already in the set, which is how a repeated id
        // shows.
        EXPECT_TRUE(ids.insert(t.id).second) << "tile id used twice";
        const size_t wantLayers = t.tileType == TileType::Multicolor ? 2 : 1;
        // A fatal failure leaves only this function: the remaining tiles go unchecked, but the
        // calling test continues.
        ASSERT_EQ(t.connectionLayers.size(), wantLayers);
        for (const auto& l : t.connectionLayers) {
            EXPECT_FALSE(l.connections.empty()) << "a layer without sides";
            EXPECT_TRUE(l.conflictedValues.empty());
            switch (t.tileType) {
                case TileType::Source:
                    // Colours count from 1, and 0 stands for none.
                    EXPECT_GE(l.targetValue, 1) << "a source needs a colour";
                    EXPECT_EQ(l.value, l.targetValue) << "a source carries its colour";
                    break;
                case TileType::Destination:
                case TileType::ForcedColor:
                    EXPECT_GE(l.targetValue, 1) << "this kind needs a target colour";
                    // The stored value stays 0 although a target is set: only a source may hold a
                    // colour in the record itself.
                    EXPECT_EQ(l.value, 0);
                    break;
                // Kinds without a case of their own, such as stars, wireless tiles and bridges,
                // must store zeros in both fields.
                default:
                    EXPECT_EQ(l.targetValue, 0);
                    EXPECT_EQ(l.value, 0);
            }
        }
    }
}

class ShippedLevel : public ::testing::TestWithParam<EntryRef> {};

TEST_P(ShippedLevel, IsPlayableAndNotSolvedAtTheStart) {
    const Shipped& shipped = Shipped::Get();
    ASSERT_TRUE(shipped.error.empty()) << shipped.error;
    const EntryRef ref = GetParam();
    SCOPED_TRACE("level " + Name(ref));
    const LevelConfig* entry = shipped.packs.GetLevel(ref.pack, ref.level);
    ASSERT_NE(entry, nullptr) << "an empty slot: the pack was not baked to the end";

    std::unique_ptr<LevelModel> level;
    // The entry's dynamic type picks the route. Both routes must leave the level in its starting
    // state for the shared checks at the end.
    if (const auto* baked = dynamic_cast<const BakedLevelConfig*>(entry)) {
        EXPECT_FALSE(baked->isTutorial) << "tutorials are hand-made records";
        const auto set = std::find_if(shipped.sets.begin(), shipped.sets.end(),
                                      [&](const auto& s) { return s.id == baked->parametersID; });
        // The wrapper would silently fall back to the first set.
        ASSERT_NE(set, shipped.sets.end()) << "no parameter set with id " << baked->parametersID;
        // Each level number owns a block of maxSeedPerLevel seeds. With a block size of 1000,
        // level number 12 owns 12000 to 12999, and seed 12034 is attempt 34. If an earlier pack
        // grew by one level, the number would be 13 and the attempt -966, which fails. The 64-bit
        // product cannot overflow as a 32-bit one could.
        const int64_t attempt = int64_t{baked->seed} - int64_t{ref.levelNumber} * set->maxSeedPerLevel;
        EXPECT_TRUE(attempt >= 0 && attempt < set->maxSeedPerLevel)
            << "seed " << baked->seed << " is outside the block of level number " << ref.levelNumber
            << ": a pack before this one changed size since the bake";

        LevelGeneratorWrapper wrapper(shipped.sets);
        level = wrapper.RegenerateLevel(baked->seed, baked->parametersID);
        ASSERT_NE(level, nullptr) << "seed " << baked->seed << " is rejected by "
                                  << wrapper.levelGenerator().lastRejectedBy();
        // The same wrapper is used again on purpose, so state left over from the first generation
        // would show as a difference.
        const auto again = wrapper.RegenerateLevel(baked->seed, baked->parametersID);
        ASSERT_NE(again, nullptr);
        // Comparing the serialized text covers every field that is written out, without a
        // comparison per field.
        EXPECT_EQ(ToJsonText(LevelFactory::SerializeLevelModel(*level)),
                  ToJsonText(LevelFactory::SerializeLevelModel(*again)))
            << "regenerating the seed gave another level";
    } else {
        const auto* record = dynamic_cast<const SerializedLevelModel*>(entry);
        ASSERT_NE(record, nullptr);
        EXPECT_NO_THROW(CheckLevelRecord(*record, Name(ref)));
        ExpectAuthoredWell(*record);
        // The model works on this level through a raw pointer, so the level has to stay alive as
        // long as the model.
        auto solved = LevelFactory::CreateLevelModel(Solved(*record));
        GameplayModel model(solved.get());
        // The victory check needs the initialized model, since a record stores a colour only in
        // its sources.
        model.Initialize();
        EXPECT_TRUE(model.CheckVictoryConditions()) << "the solution (every rotation 0) does not win";
        // Built from the untouched record, so the checks below see the rotations the player starts
        // with, not the solved copy.
        level = LevelFactory::CreateLevelModel(*record);
    }

    EXPECT_EQ(entry->stars, CountStarTiles(*level)) << "the entry's stars differ from the level's star tiles";
    // Measured from the starting rotations, so a level that needs only two turns fails.
    EXPECT_GE(MinimumTapsToSolve(*level), kMinimumTaps);
    EXPECT_FALSE(IsWonAsLoaded(*level)) << "the level is won as it loads";
}

INSTANTIATE_TEST_SUITE_P(Packs, ShippedLevel, ::testing::ValuesIn(AllEntries()),
                         [](const ::testing::TestParamInfo<EntryRef>& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique, so the dash form of Name cannot serve here. Pack 0,
                             // level 4 becomes "Pack1_Level5".
                             return "Pack" + std::to_string(info.param.pack + 1) + "_Level" +
                                    std::to_string(info.param.level + 1);
                         });

TEST(ShippedPacks, HaveEnoughPacksAndLevelsWithTheirOwnTitlesAndColours) {
    const Shipped& shipped = Shipped::Get();
    ASSERT_TRUE(shipped.error.empty()) << shipped.error;
    EXPECT_GE(shipped.packs.NumPacks(), kMinimumPacks);
    EXPECT_GE(static_cast<int32_t>(AllEntries().size()), kMinimumLevels);
    std::set<std::tuple<float, float, float>> colours;
    for (int32_t p = 0; p < shipped.packs.NumPacks(); ++p) {
        const LevelPackData& pack = shipped.packs.levelPacks[static_cast<size_t>(p)];
        // The title is a key tied to the pack's position: index 0 must hold "pack.1.title". Moving
        // a pack therefore means renumbering its title.
        EXPECT_EQ(pack.title, "pack." + std::to_string(p + 1) + ".title");
        EXPECT_GT(pack.NumLevels(), 0) << "pack " << p + 1 << " is empty";
        // Colours are compared exactly, component by component, so two shades that differ slightly
        // count as different.
        EXPECT_TRUE(colours.insert({pack.color.r, pack.color.g, pack.color.b}).second)
            << "pack " << p + 1 << " repeats the colour of an earlier pack";
    }
}

// The numeric parameter set id serves as the measure of difficulty, so the ids have to stay
// ordered from easy to hard.
TEST(ShippedPacks, GetHarderFromPackToPack) {
    const Shipped& shipped = Shipped::Get();
    ASSERT_TRUE(shipped.error.empty()) << shipped.error;
    // The hardest parameter set of a pack never falls behind the previous pack's.
    int32_t previousHardest = -1;
    for (int32_t p = 0; p < shipped.packs.NumPacks(); ++p) {
        int32_t hardest = -1;
        // Records have no parameter set and are passed over. A pack made only of records keeps -1,
        // which passes only while no earlier pack has a baked level.
        for (const auto& e : shipped.packs.levelPacks[static_cast<size_t>(p)].levels)
            if (const auto* baked = dynamic_cast<const BakedLevelConfig*>(e.get()))
                hardest = std::max(hardest, baked->parametersID);
        EXPECT_GE(hardest, previousHardest) << "pack " << p + 1;
        // Keeps the highest value so far, not just the last one. With maxima of 2, 4, 3 and 3,
        // both the third and the fourth pack fail against 4.
        previousHardest = std::max(previousHardest, hardest);
    }
}

int32_t CountTiles(const LevelModel& level) {
    int32_t tiles = 0;
    level.ForEachTile([&](const TileModel& t) { tiles += t.tileType != TileType::Empty ? 1 : 0; });
    return tiles;
}

// Difficulty within a pack, measured by the tiles of a level (what there is to turn and to read):
// no generated level has fewer than half the tiles of the largest generated level before it in its
// pack, so a pack never drops from a 4x5 board to a run of 3x3 ones. The tutorials are left out.
TEST(ShippedPacks, NoLevelIsMuchSmallerThanTheLevelsBeforeItInItsPack) {
    const Shipped& shipped = Shipped::Get();
    ASSERT_TRUE(shipped.error.empty()) << shipped.error;
    LevelGeneratorWrapper wrapper(shipped.sets);
    // No pack has index -1, so the first entry always starts a new pack.
    int32_t pack = -1;
    int32_t largest = 0;
    std::string largestName;
    for (const EntryRef& e : AllEntries()) {
        if (e.pack != pack) {
            pack = e.pack;
            // The name may stay from the previous pack: with a largest of 0 the comparison cannot
            // fail, so the old name is never printed.
            largest = 0;
        }
        const auto* baked = dynamic_cast<const BakedLevelConfig*>(shipped.packs.GetLevel(e.pack, e.level));
        // The cast gives null for a record and for an empty slot alike, so neither is measured nor
        // raises the bar.
        if (!baked) continue;
        const auto level = wrapper.RegenerateLevel(baked->seed, baked->parametersID);
        ASSERT_NE(level, nullptr) << "level " << Name(e);
        const int32_t tiles = CountTiles(*level);
        // Doubling the count avoids the rounding of an integer half. After a level of 19 tiles, 9
        // tiles fail because 18 is less than 19, whereas 19 / 2 would round down to 9 and let them
        // pass.
        EXPECT_GE(2 * tiles, largest) << "level " << Name(e) << " has " << tiles << " tiles after " << largest
                                      << " in level " << largestName;
        // Only a strictly larger level takes over, so the message names the first level that
        // reached this size.
        if (tiles > largest) {
            largest = tiles;
            largestName = Name(e);
        }
    }
}

/// One tutorial: its record file, the special kinds it may use and what it must show.
struct Tutorial {
    const char* file;
    // Ordinary kinds need no entry here; only the kinds in the test's special set are checked
    // against it.
    std::set<TileType> kinds;
    // Both levels arrive initialized, so their layer values can be read. The first has the
    // starting rotations and the second has every tile at rotation 0.
    std::function<bool(const LevelModel& start, const LevelModel& solved)> teaches;
    const char* what;
};

std::set<int32_t> SourceColours(const LevelModel& level) {
    std::set<int32_t> colours;
    // The set merges equal colours, so two sources of one colour count as one. Only the first
    // layer is read, as a source has just one.
    for (const auto* s : level.sourceTiles()) colours.insert(s->connectionLayers()[0].targetValue);
    return colours;
}

bool Has(const LevelModel& level, TileType type, size_t count = 1) {
    size_t n = 0;
    level.ForEachTile([&](const TileModel& t) { n += t.tileType == type ? 1 : 0; });
    return n >= count;
}

TEST(ShippedPacks, FirstPackOpensWithTheTutorialsOneIdeaAtATime) {
    const Shipped& shipped = Shipped::Get();
    ASSERT_TRUE(shipped.error.empty()) << shipped.error;
    using TT = TileType;
    // The order matters: entry i is compared with level i of the first pack. The allowed kinds
    // grow along the list, so a kind stays available once it has been introduced.
    const std::vector<Tutorial> tutorials = {
        {"levels/tutorial_01_turning.json",
         {},
         [](const LevelModel& s, const LevelModel&) { return SourceColours(s).size() == 1; },
         "one colour"},
        {"levels/tutorial_02_destination.json",
         {},
         [](const LevelModel& s, const LevelModel&) {
             // The size is tested before the first destination is read, which keeps the index
             // valid. A rotation other than 0 means that the tile does not start in its solved
             // position.
             return SourceColours(s).size() == 1 && s.destinationTiles().size() == 1 &&
                    s.destinationTiles()[0]->rotation != 0;
         },
         "one colour and a destination turned away"},
        {"levels/tutorial_03_two_colors.json",
         {},
         [](const LevelModel& s, const LevelModel&) { return SourceColours(s).size() == 2; },
         "two colours"},
        {"levels/tutorial_04_conflict.json",
         {},
         [](const LevelModel& s, const LevelModel&) {
             return SourceColours(s).size() == 2 && HasConflict(s);
         },
         "two colours in conflict at the start"},
        {"levels/tutorial_05_forced_color.json",
         {TT::ForcedColor},
         [](const LevelModel& s, const LevelModel&) { return Has(s, TT::ForcedColor); },
         "a forced-colour tile"},
        {"levels/tutorial_06_multicolor.json",
         {TT::ForcedColor, TT::Multicolor},
         [](const LevelModel&, const LevelModel& solved) {
             // Solved, the bridge carries two different colours.
             bool bridge = false;
             solved.ForEachTile([&](const TileModel& t) {
                 const auto& l = t.rotatedConnectionLayers();
                 // The size is tested before the second layer is read. Requiring values above 0
                 // rules out both an unlit layer (0) and a conflict (-1), so colours 1 and 2 pass
                 // while 1 and 1 do not.
                 bridge = bridge || (t.tileType == TT::Multicolor && l.size() == 2 && l[0].value > 0 &&
                                     l[1].value > 0 && l[0].value != l[1].value);
             });
             return bridge;
         },
         "a bridge carrying two colours"},
        {"levels/tutorial_07_wireless.json",
         {TT::ForcedColor, TT::Multicolor, TT::Wifi},
         [](const LevelModel& s, const LevelModel&) { return Has(s, TT::Wifi, 2); },
         "a pair of wireless tiles"},
        {"levels/tutorial_08_stars.json",
         {TT::ForcedColor, TT::Multicolor, TT::Wifi, TT::Star},
         [](const LevelModel& s, const LevelModel&) { return Has(s, TT::Star); },
         "star tiles"},
    };
    const LevelPackData* first = shipped.packs.GetPack(0);
    ASSERT_NE(first, nullptr);
    // Fatal, because the loop below takes one level of the pack for each tutorial.
    ASSERT_GE(first->NumLevels(), static_cast<int32_t>(tutorials.size()));
    const std::set<TT> special = {TT::ForcedColor, TT::Multicolor, TT::Wifi, TT::Star};
    for (size_t i = 0; i < tutorials.size(); ++i) {
        const Tutorial& t = tutorials[i];
        SCOPED_TRACE(std::string("level 1-") + std::to_string(i + 1) + " (" + t.file + ")");
        const auto* record = dynamic_cast<const RecordLevelConfig*>(first->GetLevel(static_cast<int32_t>(i)));
        ASSERT_NE(record, nullptr) << "expected a record entry";
        EXPECT_EQ(record->file, t.file);
        EXPECT_TRUE(record->isTutorial);
        EXPECT_LE(record->size.x, 5);
        EXPECT_LE(record->size.y, 5);
        auto start = LevelFactory::CreateLevelModel(*record);
        // The temporary model writes its results into the level it points to, so they remain after
        // it is gone. Without this step the conflict and bridge checks would read only the stored
        // values.
        GameplayModel(start.get()).Initialize();
        auto solved = LevelFactory::CreateLevelModel(Solved(*record));
        GameplayModel(solved.get()).Initialize();
        EXPECT_TRUE(t.teaches(*start, *solved)) << "expected " << t.what;
        start->ForEachTile([&](const TileModel& tile) {
            // Reads as "if special, then allowed". A star in the seventh tutorial fails, because
            // Star is special and missing from that entry's kinds.
            EXPECT_TRUE(!special.count(tile.tileType) || t.kinds.count(tile.tileType))
                << TileTypeName(tile.tileType) << " tile before its own tutorial";
        });
    }
    // Only the opening records are tutorials.
    for (const EntryRef& e : AllEntries()) {
        if (e.pack == 0 && e.level < static_cast<int32_t>(tutorials.size())) continue;
        const LevelConfig* entry = shipped.packs.GetLevel(e.pack, e.level);
        // An empty slot is tolerated here, since ShippedLevel already reports it.
        EXPECT_FALSE(entry && entry->isTutorial) << "level " << Name(e) << " is marked as a tutorial";
    }
}

}  // namespace
}  // namespace vora
