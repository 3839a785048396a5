// Seed search, regeneration and baking.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/error.hpp"
#include "engine/core/log.hpp"
#include "generation/level_baker.hpp"
#include "generation/level_generator_wrapper.hpp"
#include "generation/level_quality.hpp"
#include "puzzle/level_factory.hpp"

namespace vora {
namespace {

// The seedsPerLevel argument sets the size of a level's seed block: with 100, level 7 owns seeds
// 700 to 799. The tests that compute seeds as number * 100 rest on this default, so changing it
// means changing them too.
LevelGeneratorParameters Set(uint8_t id, int32_t seedsPerLevel = 100) {
    LevelGeneratorParameters p;
    p.id = id;
    p.minXSize = 3;
    p.maxXSize = 4;
    p.maxYSize = 5;
    p.maxPathLenght = 2;
    p.finishProbability = 0.05f;
    p.branchProbability = 0.35f;
    p.maxBranches = 2;
    p.maxEmptyTiles = 4;
    p.maxSeedPerLevel = seedsPerLevel;
    return p;
}

TEST(SeedSearch, TriesTheLevelsBlockInOrderOneSeedPerStep) {
    LevelGenerator g;
    g.Initialize(Set(0));
    // Find by brute force what the search must report for level 7.
    int32_t expectedSeed = -1;
    for (int32_t i = 0; i < 100 && expectedSeed < 0; ++i)
        if (g.Generate(700 + i)) expectedSeed = 700 + i;
    // If the whole block were rejected, expectedSeed would stay -1 and the comparisons below would
    // mean nothing, so the test stops here.
    ASSERT_GE(expectedSeed, 0);
    SeedSearch search(g, 7);
    int steps = 0;
    ScopedLogCapture log;
    while (search.Step() == SeedSearch::Status::Running) ++steps;
    EXPECT_EQ(search.status(), SeedSearch::Status::Found);
    EXPECT_EQ(search.seed(), expectedSeed);
    // Steps that return Running are counted and the one that finds the seed is not: a find at 700
    // gives 0 steps, one at 703 gives 3. The log counts the finding step too, hence steps + 1 in
    // its message.
    EXPECT_EQ(steps, expectedSeed - 700);
    EXPECT_TRUE(log.Contains("Level number: 7 Iteration count: " + std::to_string(steps + 1) +
                             " Seed: " + std::to_string(expectedSeed)));
    // Seed arithmetic wraps in 32 bits instead of overflowing a signed int. 2^30 * 100 is exactly
    // 25 * 2^32, which leaves 0, so the expected seed is just the offset 5.
    EXPECT_EQ(SeedSearch::SeedFor(1 << 30, 5, 100), static_cast<int32_t>(5u + (1u << 30) * 100u));
}

TEST(SeedSearch, ExhaustedBlockReportsAndEnds) {
    auto p = Set(0, 3);
    p.maxPathLenght = 1;  // rejects everything
    LevelGenerator g;
    g.Initialize(p);
    SeedSearch search(g, 2);
    ScopedLogCapture log;
    EXPECT_EQ(search.Run(), SeedSearch::Status::Exhausted);
    EXPECT_TRUE(log.Contains("Seed per level count exceeded!"));
    // Offsets 0, 1 and 2 have failed, so attempt() stands at the block size, one past the last
    // offset tried.
    EXPECT_EQ(search.attempt(), 3);
}

// An id that no set carries, here 9, gives the first set and not an error. Constructing a wrapper
// also makes it Instance(), so the tests below build one before they use the static calls.
TEST(LevelGeneratorWrapper, ParametersFallBackToTheFirstSet) {
    LevelGeneratorWrapper w({Set(0), Set(1)});
    EXPECT_EQ(w.GetParameters(1).id, 1);
    EXPECT_EQ(w.GetParameters(9).id, 0);
    EXPECT_EQ(LevelGeneratorWrapper::Instance(), &w);
}

TEST(LevelGeneratorWrapper, SearchReportsInItsFirstFrameWhenTheFirstSeedPasses) {
    LevelGeneratorWrapper w({Set(0)});
    LevelGenerator g;
    g.Initialize(Set(0));
    // With 100 seeds per level the first seed of level n is n * 100, so the loop below walks over
    // level numbers, not over neighbouring seeds.
    int32_t n = 0;
    while (!g.Generate(n * 100)) ++n;  // a level number whose first seed passes
    int found = 0, completed = 0;
    Connection a = LevelGeneratorWrapper::SeedFound.AddListener([&](int32_t id, int32_t seed, int32_t stars) {
        ++found;
        EXPECT_EQ(id, 0);
        EXPECT_EQ(seed, n * 100);
        EXPECT_EQ(stars, 0);
    });
    // The level arrives as a reference to its unique_ptr, so a listener could move it out and own
    // it; this one only looks.
    Connection b = LevelGeneratorWrapper::LevelGenerationComplete.AddListener(
        [&](std::unique_ptr<LevelModel>& level, int32_t) {
            ++completed;
            EXPECT_TRUE(level);
        });
    // The first seed is tried inside this call. No Step() runs before the checks, so both signals
    // must have fired by the time it returns.
    LevelGeneratorWrapper::GenerateLevel(n, 0);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(w.Searching());
}

// A search that must end in a level: a rejected block is followed by the next level number's block,
// then by the same numbers in the next set; when every block is rejected it says so once.
TEST(LevelGeneratorWrapper, AnyLevelSearchMovesOnThroughBlocksAndSetsOneSeedPerStep) {
    auto rejecting = Set(0, 3);
    rejecting.maxPathLenght = 1;  // rejects everything
    // foundSet is an index into sets but is also compared with the reported id, so a set that can
    // win must carry its own position as its id.
    struct Case {
        const char* what;
        std::vector<LevelGeneratorParameters> sets;
        int32_t levelNumber;
        int32_t foundSet;  // -1: nothing is found
    };
    // The last row starts at 2147483646 to reach the end of the level numbers: the log must show 0
    // as the next number tried.
    const Case cases[] = {
        {"a good first set", {Set(0), rejecting}, 7, 0},
        {"the first set rejects all, the next one plays", {rejecting, Set(1)}, 7, 1},
        {"every set rejects all", {rejecting, rejecting}, 2147483646, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelGeneratorWrapper w(c.sets);
        // What the search must find: the first accepted seed of the found set's first block.
        int32_t expectedSeed = 0;
        // Counts the call that starts the search as well. In the second row the rejecting set uses
        // up two blocks of 3 seeds, so a winner at offset 0 of Set(1) is expected at step 7.
        int expectedSteps = 0;
        if (c.foundSet >= 0) {
            LevelGenerator g;
            g.Initialize(c.sets[static_cast<size_t>(c.foundSet)]);
            const int32_t m = c.sets[static_cast<size_t>(c.foundSet)].maxSeedPerLevel;
            int32_t i = 0;
            while (!g.Generate(SeedSearch::SeedFor(c.levelNumber, i, m))) ++i;
            expectedSeed = SeedSearch::SeedFor(c.levelNumber, i, m);
            // Every seed of the rejected set's two blocks, then the found set's seeds up to it.
            expectedSteps = (c.foundSet == 0 ? 0 : 2 * rejecting.maxSeedPerLevel) + i + 1;
        }
        std::vector<std::pair<int32_t, int32_t>> found;  // (set, seed)
        std::vector<std::string> failures;
        int completed = 0;
        Connection a = LevelGeneratorWrapper::SeedFound.AddListener([&](int32_t id, int32_t seed, int32_t) {
            found.push_back({id, seed});
        });
        Connection b = LevelGeneratorWrapper::LevelGenerationComplete.AddListener(
            [&](std::unique_ptr<LevelModel>& level, int32_t) { completed += level != nullptr; });
        Connection f = LevelGeneratorWrapper::GenerationFailed.AddListener(
            [&](const std::string& reason) { failures.push_back(reason); });
        ScopedLogCapture log;
        LevelGeneratorWrapper::GenerateAnyLevel(c.levelNumber, 0);
        // GenerateAnyLevel has already tried one seed, so counting starts at 1. The cap turns a
        // search that never finishes into a failed check instead of a hang.
        int steps = 1;
        for (; w.Searching() && steps < 100000; ++steps) w.Step();
        if (c.foundSet >= 0) {
            ASSERT_EQ(found.size(), 1u);
            EXPECT_EQ(found[0], std::make_pair(c.foundSet, expectedSeed));
            EXPECT_EQ(completed, 1);
            EXPECT_EQ(steps, expectedSteps) << "one seed a step, none lost between blocks";
            EXPECT_TRUE(failures.empty());
        } else {
            EXPECT_TRUE(found.empty());
            EXPECT_EQ(completed, 0);
            // Two level numbers in each of two sets make 4 blocks of 3 seeds, 12 tries in all;
            // step 13 finds no seed left and reports the failure.
            EXPECT_EQ(steps, 4 * rejecting.maxSeedPerLevel + 1) << "the last step finds the last block spent";
            EXPECT_EQ(failures, std::vector<std::string>{
                                    "every seed was rejected (2 level numbers in each of 2 parameter sets)"});
            EXPECT_TRUE(log.Contains("trying level number 0 of parameter set 0")) << "numbers wrap";
            EXPECT_TRUE(log.Contains("trying level number 2147483646 of parameter set 0"));
        }
        // The signals are static and outlive this round, while the listeners write to its local
        // variables, so they must be detached before the next row searches.
        a.Disconnect();
        b.Disconnect();
        f.Disconnect();
    }
    // Built for its effect on Instance(): the static call below now lands on a wrapper without any
    // set and throws instead of starting a search.
    LevelGeneratorWrapper none(std::vector<LevelGeneratorParameters>{});
    EXPECT_THROW(LevelGeneratorWrapper::GenerateAnyLevel(1, 0), GeneralError);
}

// A stopped search tells nobody anything.
TEST(LevelGeneratorWrapper, AStoppedSearchEndsWithoutAWord) {
    // With 50 seeds in a block, the two tries made below leave the search running, so StopSearch()
    // has something to stop.
    auto rejecting = Set(0, 50);
    rejecting.maxPathLenght = 1;
    LevelGeneratorWrapper w({rejecting, Set(1)});
    int told = 0;
    Connection a = LevelGeneratorWrapper::LevelGenerationComplete.AddListener(
        [&](std::unique_ptr<LevelModel>&, int32_t) { ++told; });
    Connection f = LevelGeneratorWrapper::GenerationFailed.AddListener([&](const std::string&) { ++told; });
    LevelGeneratorWrapper::GenerateAnyLevel(3, 0);
    w.Step();
    ASSERT_TRUE(w.Searching());
    w.StopSearch();
    EXPECT_FALSE(w.Searching());
    // Enough steps for a live search to have ended: two blocks of 50 in the first set and two of
    // 100 in the second make 300 seeds, and two of them were tried before the stop.
    for (int i = 0; i < 300; ++i) w.Step();
    EXPECT_EQ(told, 0);
    a.Disconnect();
    f.Disconnect();
}

TEST(LevelGeneratorWrapper, RegeneratingABakedEntryTwiceGivesTheSameLevel) {
    LevelGeneratorWrapper w({Set(0)});
    LevelGenerator g;
    g.Initialize(Set(0));
    int32_t seed = 0;
    while (!g.Generate(seed)) ++seed;
    auto a = LevelGeneratorWrapper::GeneratePrebakedLevel(seed, 0);
    auto b = LevelGeneratorWrapper::GeneratePrebakedLevel(seed, 0);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(ToJsonText(LevelFactory::SerializeLevelModel(*a)),
              ToJsonText(LevelFactory::SerializeLevelModel(*b)));
}

// Pack 0 gets real entries, pack 1 only null slots, because resize() adds empty pointers. The
// baker fills null slots; pack 0 matters through its size, which shifts the level numbers of pack
// 1.
LevelPacksData TwoPacks(int firstSize, int secondSize) {
    LevelPacksData packs;
    packs.levelPacks.resize(2);
    packs.levelPacks[0].levels.resize(static_cast<size_t>(firstSize));
    for (auto& l : packs.levelPacks[0].levels) l = std::make_shared<BakedLevelConfig>();
    packs.levelPacks[1].levels.resize(static_cast<size_t>(secondSize));
    return packs;
}

TEST(LevelBaker, FillsEmptySlotsWithNumbersAcrossPacks) {
    LevelGeneratorWrapper w({Set(0)});
    auto packs = TwoPacks(3, 5);
    packs.levelPacks[1].levels[2] = std::make_shared<BakedLevelConfig>();  // already there: kept
    LevelBaker baker(w, packs);
    baker.levelPackID = 1;
    baker.fillUpTo = 10;  // past the pack without enlarging: only 0..4
    ScopedLogCapture log;
    baker.Bake();
    baker.RunToEnd();
    EXPECT_TRUE(baker.complete());
    EXPECT_TRUE(log.Contains("[LevelBaker] Bake complete."));
    EXPECT_EQ(packs.levelPacks[1].NumLevels(), 5);
    // Slots 0, 1, 3 and 4 were empty. Slot 2 had an entry before the bake and is not counted; its
    // seed was never searched for, so the loop below skips its range check.
    EXPECT_EQ(baker.bakedCount(), 4);
    for (int i = 0; i < 5; ++i) {
        auto* entry = dynamic_cast<const BakedLevelConfig*>(packs.levelPacks[1].GetLevel(i));
        ASSERT_NE(entry, nullptr);
        if (i == 2) continue;
        // Level number = 3 levels of pack 0 + index; its seed lies in that block.
        const int32_t number = 3 + i;
        // Index 0 is level number 3 with seeds 300 to 399, and index 4 is number 7 with seeds 700
        // to 799.
        EXPECT_GE(entry->seed, number * 100);
        EXPECT_LT(entry->seed, number * 100 + 100);
        // The level is rebuilt from the entry's seed and parameter set id alone, which is how a
        // baked entry has to prove itself usable.
        auto level = w.RegenerateLevel(entry->seed, entry->parametersID);
        ASSERT_TRUE(level);
        EXPECT_TRUE(IsShippable(*level));
    }
}

TEST(LevelBaker, EnlargingAppendsPastThePack) {
    LevelGeneratorWrapper w({Set(0)});
    auto packs = TwoPacks(1, 0);
    LevelBaker baker(w, packs);
    baker.levelPackID = 1;
    // This is the last index to fill, not a count: 2 on an empty pack gives indices 0, 1 and 2, so
    // three levels.
    baker.fillUpTo = 2;
    baker.enlargePackSize = true;
    baker.Bake();
    baker.RunToEnd();
    EXPECT_TRUE(baker.complete());
    EXPECT_EQ(packs.levelPacks[1].NumLevels(), 3);
}

TEST(LevelPackFile, RoundTripAndBadEntries) {
    const auto dir = std::filesystem::path(VORA_BINARY_DIR) / "pack_file_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "levels");
    std::ofstream(dir / "levels" / "one.json")
        << R"({"size":{"x":1,"y":1},"serializedTiles":[{"position":{"x":0,"y":0},"id":0,"tileType":2,"rotation":0,"connectionLayers":[{"targetValue":1,"connections":[{"x":0,"y":1}]}]}]})";
    std::ofstream(dir / "packs.json") << R"({"levelPacks":[{"title":"pack.one","levels":[
        {"kind":"record","file":"levels/one.json","stars":2,"isTutorial":true},
        {"kind":"baked","stars":1,"seed":42,"parametersID":3}, null]}]})";
    const auto packs = LoadLevelPacksFile((dir / "packs.json").string());
    ASSERT_EQ(packs.NumPacks(), 1);
    EXPECT_EQ(packs.levelPacks[0].NumLevels(), 3);
    // The record gives 2 stars and the baked entry 1; the null slot counts as a level but adds
    // none.
    EXPECT_EQ(packs.levelPacks[0].TotalStars(), 3);
    EXPECT_TRUE(packs.GetLevel(0, 0)->isTutorial);
    EXPECT_EQ(packs.GetLevel(0, 2), nullptr);
    EXPECT_EQ(dynamic_cast<const BakedLevelConfig*>(packs.GetLevel(0, 1))->seed, 42);
    // The copy goes next to the original because the record entry names its file by a relative
    // path, which is looked up from the pack file's folder.
    SaveLevelPacksFile(packs, (dir / "copy.json").string());
    const auto again = LoadLevelPacksFile((dir / "copy.json").string());
    EXPECT_EQ(LevelPacksToJson(again).dump(), LevelPacksToJson(packs).dump());

    // Each text breaks one rule: a path climbing out of the folder, an absolute path, an unknown
    // kind, a seed that is not a number, a levelPacks that is not a list, and a record file that
    // does not exist.
    const char* bad[] = {
        R"({"levelPacks":[{"levels":[{"kind":"record","file":"../escape.json"}]}]})",
        R"({"levelPacks":[{"levels":[{"kind":"record","file":"/etc/passwd"}]}]})",
        R"({"levelPacks":[{"levels":[{"kind":"mystery"}]}]})",
        R"({"levelPacks":[{"levels":[{"kind":"baked","seed":"x"}]}]})",
        R"({"levelPacks":3})",
        R"({"levelPacks":[{"levels":[{"kind":"record","file":"levels/missing.json"}]}]})",
    };
    for (const char* text : bad) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the file is loaded. Opening it again empties the text of the previous round.
        std::ofstream(dir / "bad.json") << text;
        EXPECT_THROW(LoadLevelPacksFile((dir / "bad.json").string()), GeneralError) << text;
    }
}

TEST(LevelPackFile, WhenAskedLeavesOutOnlyWhatIsUnusable) {
    const auto dir = std::filesystem::path(VORA_BINARY_DIR) / "pack_file_skip_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "levels");
    // The same tile id twice: the record check refuses it.
    std::ofstream(dir / "levels" / "twins.json")
        << R"({"size":{"x":2,"y":1},"serializedTiles":[{"position":{"x":0,"y":0},"id":5,"tileType":1},{"position":{"x":1,"y":0},"id":5,"tileType":1}]})";
    std::ofstream(dir / "packs.json") << R"({"levelPacks":[
        {"title":"pack.one","levels":[
            {"kind":"baked","seed":1,"parametersID":0},
            {"kind":"record","file":"levels/twins.json"},
            {"kind":"mystery"},
            {"kind":"baked","seed":4,"parametersID":0}]},
        7,
        {"title":"pack.three","levels":{"not":"a list"}}]})";
    const std::string file = (dir / "packs.json").string();
    EXPECT_THROW(LoadLevelPacksFile(file), GeneralError) << "without a list the first problem throws";

    std::vector<std::string> skipped;
    // Passing the list changes how problems are handled: each adds a message, an unusable level
    // becomes a null slot and an unusable pack stays as one without levels.
    const auto packs = LoadLevelPacksFile(file, &skipped);
    ASSERT_EQ(packs.NumPacks(), 3) << "packs keep their numbers";
    ASSERT_EQ(packs.levelPacks[0].NumLevels(), 4) << "levels keep their numbers";
    EXPECT_NE(packs.GetLevel(0, 0), nullptr);
    EXPECT_EQ(packs.GetLevel(0, 1), nullptr);
    EXPECT_EQ(packs.GetLevel(0, 2), nullptr);
    EXPECT_EQ(dynamic_cast<const BakedLevelConfig*>(packs.GetLevel(0, 3))->seed, 4);
    EXPECT_EQ(packs.levelPacks[1].NumLevels(), 0);
    // Only the levels member of this pack is wrong, so the title beside it survives.
    EXPECT_EQ(packs.levelPacks[2].title, "pack.three");
    EXPECT_EQ(packs.levelPacks[2].NumLevels(), 0);
    // Two unusable levels and two unusable packs, reported in the order of the file.
    ASSERT_EQ(skipped.size(), 4u);
    EXPECT_NE(skipped[0].find("twins.json: tile #1 (id 5 at (1, 0)): another tile has the same id"),
              std::string::npos)
        << skipped[0];
    EXPECT_NE(skipped[1].find("pack 0, level 2: unknown entry kind"), std::string::npos) << skipped[1];
    EXPECT_NE(skipped[2].find("pack 1: expected an object"), std::string::npos) << skipped[2];
    EXPECT_NE(skipped[3].find("pack 2: \"levels\" must be an array"), std::string::npos) << skipped[3];

    // A file that is no pack file at all still throws.
    std::ofstream(dir / "garbage.json") << "garbage";
    EXPECT_THROW(LoadLevelPacksFile((dir / "garbage.json").string(), &skipped), GeneralError);
}

TEST(DataFiles, ADeviceWithoutEndIsCutOffAtTheCap) {
    // The device hands out zero bytes without end, so a loader reading up to the end of the file
    // would never return. Platforms without it skip the test.
    if (!std::filesystem::exists("/dev/zero")) GTEST_SKIP() << "no /dev/zero";
    try {
        (void)LoadLevelPacksFile("/dev/zero");
        ADD_FAILURE() << "an endless file was read";
    } catch (const GeneralError& e) {
        EXPECT_NE(std::string(e.what()).find("/dev/zero: larger than"), std::string::npos) << e.what();
    }
    EXPECT_THROW(LoadParameterSetFile("/dev/zero"), GeneralError);
}

}  // namespace
}  // namespace vora
