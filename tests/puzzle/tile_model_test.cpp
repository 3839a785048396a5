/*
 * Exercises a tile that keeps two sets of connection layers: the stored ones give its shape at
 * rotation 0, and the rotated ones are a working set that also carries the colours reached in
 * play. Initialize prepares the working set for the starting rotation, and Rotate advances the
 * rotation and prepares it again with cleared colours. The tests therefore call Initialize before
 * they read or write the rotated layers. AddConnection extends the stored layers, while the
 * rotation check compares the turned shape with the solved one.
 */
#include "puzzle/tile_model.hpp"

#include <gtest/gtest.h>

#include "puzzle/level_model.hpp"
#include "support/level_builder.hpp"

namespace vora {
namespace {

using namespace vora::testing;

// Copies the sides in their stored order, so comparisons with the result depend on order. A
// missing layer makes at() throw instead of reading past the end.
std::vector<Point2D> WorkingSides(const TileModel& t, size_t layer = 0) {
    const auto& sides = t.rotatedConnectionLayers().at(layer).connections;
    return {sides.begin(), sides.end()};
}

TEST(TileModel, RotationTurnsWorkingSidesClockwise) {
    // The tile is given the level's address, so the level is declared first and destroyed last.
    LevelModel level({1, 1});
    TileModel t(0, {0, 0}, 1, {ConnectionLayer(0, 0, {N, E})}, TileType::Standard, &level);
    t.Initialize();
    // The tile starts at rotation 1, so one clockwise step is already applied: N becomes E and E
    // becomes S.
    EXPECT_EQ(WorkingSides(t), (std::vector<Point2D>{E, S}));
    t.Rotate();
    t.Rotate();
    EXPECT_EQ(t.rotation, 3);
    EXPECT_EQ(WorkingSides(t), (std::vector<Point2D>{W, N}));
    t.Rotate();
    // The rotation counts quarter turns modulo four: 3 + 1 wraps to 0.
    EXPECT_EQ(t.rotation, 0);
    EXPECT_EQ(WorkingSides(t), (std::vector<Point2D>{N, E}));
    // Stored layers never turn.
    EXPECT_EQ(t.connectionLayers()[0].connections, (SideList{N, E}));
}

TEST(TileModel, RotateResetsWorkingValues) {
    LevelModel level({1, 1});
    TileModel t(0, {0, 0}, 0, {ConnectionLayer(0, 0, {N})}, TileType::Standard, &level);
    t.Initialize();
    // Written by hand in place of a lighting pass. A turn changes which neighbours the tile meets,
    // so colours found for the old position must not survive it.
    t.rotatedConnectionLayers()[0].value = 2;
    t.rotatedConnectionLayers()[0].conflictedValues = {1, 2};
    t.Rotate();
    EXPECT_EQ(t.rotatedConnectionLayers()[0].value, 0);
    EXPECT_TRUE(t.rotatedConnectionLayers()[0].conflictedValues.empty());
}

TEST(TileModel, CanConnectFiltersByTarget) {
    LevelModel level({1, 1});
    TileModel forced(0, {0, 0}, 0, {ConnectionLayer(0, 1, {S})}, TileType::ForcedColor, &level);
    forced.Initialize();
    // The layer's second number is its target colour. With target 1, colour 2 is refused, while
    // colour 1 and the conflicted marker pass. A side without a connection refuses even the
    // matching colour.
    EXPECT_FALSE(forced.CanConnect(S, 2));
    EXPECT_TRUE(forced.CanConnect(S, 1));
    EXPECT_TRUE(forced.CanConnect(S, kConflicted));
    EXPECT_FALSE(forced.CanConnect(N, 1));
    TileModel plain(1, {0, 0}, 0, {ConnectionLayer(0, 0, {S})}, TileType::Standard, &level);
    plain.Initialize();
    // Target 0 on a standard tile sets no filter, so colour 5 passes.
    EXPECT_TRUE(plain.CanConnect(S, 5));
}

TEST(TileModel, SourceKeepsItsColour) {
    LevelModel level({1, 1});
    SourceTileModel s(0, {0, 0}, 0, {ConnectionLayer(0, 3, {N})}, &level);
    // The constructor already copies the target colour 3 into the value, which was given as 0,
    // before Initialize runs.
    EXPECT_EQ(s.connectionLayers()[0].value, 3);
    s.Initialize();
    s.Deenergize();
    EXPECT_EQ(s.rotatedConnectionLayers()[0].value, 3);
    // The starting value 4 shows that Deenergize really clears a plain tile, as a start at 0 would
    // prove nothing.
    TileModel plain(1, {0, 0}, 0, {ConnectionLayer(4, 0, {N})}, TileType::Standard, &level);
    plain.Initialize();
    plain.Deenergize();
    EXPECT_EQ(plain.rotatedConnectionLayers()[0].value, 0);
}

TEST(TileModel, AddConnectionErrors) {
    LevelModel level({1, 1});
    TileModel t(0, {0, 0}, 0, {ConnectionLayer(0, 0, {N, S})}, TileType::Standard, &level);
    // Layer 1 does not exist yet; naming the next index creates it.
    t.AddConnection(1, W);
    ASSERT_EQ(t.connectionLayers().size(), 2u);
    EXPECT_EQ(t.connectionLayers()[1].connections, (SideList{W}));
    try {
        t.AddConnection(0, N);
        FAIL();
    } catch (const GeneralError& e) {
        EXPECT_STREQ(e.what(), "Connectioin already exists!");
    }
    // Layer 0 now holds N and S, layer 1 holds W and E. The next call offers E to layer 0, so a
    // side taken by one layer is closed to the other as well.
    t.AddConnection(1, E);
    // All four sides used: a repeated side fails first, a fifth vector hits the count.
    EXPECT_THROW(t.AddConnection(0, E), GeneralError);
    try {
        t.AddConnection(0, Point2D::NE);
        FAIL();
    } catch (const GeneralError& e) {
        EXPECT_STREQ(e.what(), "Connection count per tile exceeded!");
    }
    // The refused calls left the lists as they were: 2 + 2 sides.
    EXPECT_EQ(t.connectionLayers()[0].connections.size() + t.connectionLayers()[1].connections.size(), 4u);
}

// A rotation is proper when the turned shape looks like the solved one, whatever the order of its
// sides. A straight {N, S} turned twice is {S, N}, which counts as the same. Multicolour tiles are
// judged more loosely: their corner also passes after a half turn, and their straight passes at
// each rotation, where a standard straight fails at 1 and 3.
TEST(TileModel, IsProperlyRotatedBySymmetry) {
    struct Case {
        const char* shape;
        TileType type;
        std::vector<Point2D> layer0;
        bool expected[4];
    };
    const Case cases[] = {
        {"straight", TileType::Standard, {N, S}, {true, false, true, false}},
        {"corner", TileType::Standard, {N, E}, {true, false, false, false}},
        {"dead end", TileType::Standard, {N}, {true, false, false, false}},
        {"tee", TileType::Standard, {N, E, S}, {true, false, false, false}},
        {"cross", TileType::Standard, {N, E, S, W}, {true, true, true, true}},
        {"multicolour corners", TileType::Multicolor, {N, E}, {true, false, true, false}},
        {"multicolour straights", TileType::Multicolor, {E, W}, {true, true, true, true}},
    };
    LevelModel level({1, 1});
    for (const auto& c : cases)
        for (int r = 0; r < 4; ++r) {
            // A fresh tile takes r straight from the constructor and is checked without
            // Initialize, so the check must not depend on the working layers being prepared.
            TileModel t(0, {0, 0}, r, {ConnectionLayer(0, 0, c.layer0)}, c.type, &level);
            EXPECT_EQ(t.IsProperlyRotated(), c.expected[r]) << c.shape << " rotation " << r;
        }
}

TEST(TileModel, IsEnergizedNeedsEveryLayerLit) {
    LevelModel level({1, 1});
    TileModel t(0, {0, 0}, 0, {ConnectionLayer(0, 0, {N}), ConnectionLayer(0, 0, {S})}, TileType::Multicolor,
                &level);
    t.Initialize();
    t.rotatedConnectionLayers()[0].value = 1;
    EXPECT_FALSE(t.IsEnergized());
    // A conflicted layer holds a value but does not count as lit.
    t.rotatedConnectionLayers()[1].value = kConflicted;
    EXPECT_FALSE(t.IsEnergized());
    // Layers may carry different colours; 1 and 2 together light the tile.
    t.rotatedConnectionLayers()[1].value = 2;
    EXPECT_TRUE(t.IsEnergized());
}

}  // namespace
}  // namespace vora
