#include "generation/level_generator.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/random.hpp"
#include "generation/level_generator_wrapper.hpp"
#include "puzzle/level_factory.hpp"

namespace vora {
namespace {

LevelGeneratorParameters Small() {
    LevelGeneratorParameters p;
    p.id = 9;
    p.minXSize = 4;
    p.maxXSize = 5;
    p.maxYSize = 6;
    p.minSources = 1;
    p.maxSources = 3;
    p.minColors = 1;
    p.maxColors = 3;
    p.maxPathLenght = 2;
    p.finishProbability = 0.05f;
    p.branchProbability = 0.3f;
    p.maxBranches = 3;
    p.multicolorPriority = 0.5f;
    p.multicolorProbabilityDrop = 0.2f;
    p.maxMulticolor = 2;
    p.forcedColorPriority = 0.2f;
    p.forcedColorProbabilityDrop = 0.1f;
    p.maxForcedColor = 2;
    p.wifiPriority = 0.3f;
    p.maxWifi = 10;
    p.starCount = 1;
    p.maxEmptyTiles = 12;
    return p;
}

std::string Text(const LevelModel& level) {
    return ToJsonText(LevelFactory::SerializeLevelModel(level)) + ToJson(level.tileIDOrder()).dump();
}

// A seed search drops candidates early (Rejection::Any) and builds them from the
// tiles of rejected ones: it must accept exactly the seeds the full chain accepts,
// with the same levels. The two modes alternate on one generator, so each candidate
// reuses the storage of the one before.
TEST(LevelGenerator, SearchModeAcceptsTheSameSeedsAndLevels) {
    auto sets = LoadParameterSets(std::string(VORA_ASSETS_DIR) + "/params");
    sets.push_back(Small());
    for (const auto& p : sets) {
        LevelGenerator g;
        g.Initialize(p);
        int accepted = 0;
        for (int32_t seed = 0; seed < 200; ++seed) {
            auto full = g.Generate(seed);
            const std::string firstRejection = g.lastRejectedBy();
            auto fast = g.Generate(seed, LevelGenerator::Rejection::Any);
            ASSERT_EQ(full == nullptr, fast == nullptr) << "set " << int(p.id) << " seed " << seed;
            if (!full) {
                EXPECT_FALSE(firstRejection.empty());
                EXPECT_FALSE(g.lastRejectedBy().empty());
                continue;
            }
            ++accepted;
            EXPECT_TRUE(g.lastRejectedBy().empty());
            EXPECT_EQ(Text(*full), Text(*fast)) << "set " << int(p.id) << " seed " << seed;
        }
        EXPECT_GT(accepted, 5) << "set " << int(p.id);
    }
}

TEST(LevelGenerator, SameSeedSameLevelAndRejectionsRepeat) {
    LevelGenerator g;
    g.Initialize(Small());
    int accepted = 0;
    for (int32_t seed = 0; seed < 150; ++seed) {
        auto a = g.Generate(seed);
        const std::string rejectedA = g.lastRejectedBy();
        auto b = g.Generate(seed);
        ASSERT_EQ(a == nullptr, b == nullptr) << seed;
        EXPECT_EQ(rejectedA, g.lastRejectedBy());
        if (!a) continue;
        ++accepted;
        EXPECT_EQ(Text(*a), Text(*b)) << seed;
    }
    EXPECT_GT(accepted, 5);
}

TEST(LevelGenerator, ReseedsFromTheHandedClockAfterEveryGeneration) {
    // The clock's value reduced to its low 32 bits seeds the draws that follow, whether the
    // candidate was accepted or rejected; without a clock the draws simply continue.
    const int64_t clock = (int64_t{7} << 32) | 0x1234'5678;
    Random::InitState(0x1234'5678);
    const uint32_t expected = Random::NextUInt();
    LevelGenerator g;
    g.Initialize(Small());
    g.localTimeMillis = [clock] { return clock; };
    bool sawAccepted = false, sawRejected = false;
    for (int32_t seed = 0; seed < 40 && !(sawAccepted && sawRejected); ++seed) {
        const bool accepted = g.Generate(seed) != nullptr;
        (accepted ? sawAccepted : sawRejected) = true;
        EXPECT_EQ(Random::NextUInt(), expected) << seed;
    }
    EXPECT_TRUE(sawAccepted && sawRejected);

    g.localTimeMillis = nullptr;
    g.Generate(0);
    EXPECT_NE(Random::NextUInt(), expected);
}

TEST(LevelGenerator, GeneratedLevelsKeepTheirInvariants) {
    LevelGenerator g;
    g.Initialize(Small());
    for (int32_t seed = 0; seed < 200; ++seed) {
        auto level = g.Generate(seed);
        if (!level) continue;
        EXPECT_LE(level->size().x, level->size().y);
        EXPECT_LE(level->wifiTiles().size(), 2u);
        ASSERT_FALSE(level->sourceTiles().empty());
        EXPECT_EQ(level->sourceTiles()[0]->connectionLayers()[0].targetValue, 1);  // first colour is 1
        // Every tile id appears in creation order.
        std::vector<int32_t> expected(level->TileCount());
        for (size_t i = 0; i < expected.size(); ++i) expected[i] = static_cast<int32_t>(i);
        EXPECT_EQ(level->tileIDOrder(), expected);
        level->ForEachTile([&](const TileModel& t) {
            EXPECT_GE(t.rotation, 0);
            EXPECT_LE(t.rotation, 3);
            for (const auto& layer : t.connectionLayers()) {
                if (t.tileType != TileType::Source) {
                    EXPECT_EQ(layer.value, 0);
                }
                EXPECT_FALSE(layer.connections.empty());
            }
        });
    }
}

// A priority many orders above the others leaves the others' probabilities not a number
// after its first draw; the generator must still draw only kinds it has a cell for.
TEST(LevelGenerator, PrioritiesFarApartDrawOnlyKindsWithACell) {
    LevelGeneratorParameters p;
    p.minXSize = 3;
    p.maxXSize = 4;
    p.maxYSize = 5;
    p.finishProbability = 0.05f;
    p.branchProbability = 0.35f;
    p.maxBranches = 2;
    p.multicolorPriority = 1e30f;
    p.maxMulticolor = 3;
    p.maxEmptyTiles = 4;
    ASSERT_EQ(CheckLevelGeneratorParameters(p), "");
    LevelGenerator g;
    g.Initialize(p);
    for (int32_t seed = 0; seed < 50; ++seed) EXPECT_NO_THROW(g.Generate(seed)) << seed;
}

TEST(LevelGenerator, PathLengthOneRejectsEveryCandidate) {
    auto p = Small();
    p.maxPathLenght = 1;
    LevelGenerator g;
    g.Initialize(p);
    for (int32_t seed = 0; seed < 20; ++seed) EXPECT_EQ(g.Generate(seed), nullptr);
}

TEST(LevelGenerator, NoForkDrawWithoutBranches) {
    // With maxBranches 0 the draw sequence is the same whatever branchProbability says.
    auto p = Small();
    p.maxBranches = 0;
    auto q = p;
    q.branchProbability = 1.0f;
    LevelGenerator a, b;
    a.Initialize(p);
    b.Initialize(q);
    for (int32_t seed = 0; seed < 40; ++seed) {
        auto la = a.Generate(seed);
        auto lb = b.Generate(seed);
        ASSERT_EQ(la == nullptr, lb == nullptr);
        if (la) {
            EXPECT_EQ(Text(*la), Text(*lb));
        }
    }
}

TEST(LevelGenerator, SolvedPositionWinsAfterUnscrambling) {
    LevelGenerator g;
    g.Initialize(Small());
    for (int32_t seed = 0; seed < 100; ++seed) {
        auto level = g.Generate(seed);
        if (!level) continue;
        SerializedLevelModel record = LevelFactory::SerializeLevelModel(*level);
        for (auto& t : record.serializedTiles) t.rotation = 0;
        auto solved = LevelFactory::CreateLevelModel(record);
        GameplayModel model(solved.get());
        model.Initialize();
        EXPECT_TRUE(model.CheckVictoryConditions()) << seed;
    }
}

}  // namespace
}  // namespace vora
