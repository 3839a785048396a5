/*
 * Tests each level validator on small hand-built boards, mostly as a pair in which one board
 * passes and a near neighbour fails. The builder places tiles with their layers, and the finished
 * level is handed straight to the validator, so no generator is involved.
 */
#include "generation/level_validators.hpp"

#include <gtest/gtest.h>

#include "support/level_builder.hpp"

namespace vora {
namespace {

using namespace vora::testing;

// Both grids are 5x5, so only the tiles decide. The diagonal occupies 3x3 and passes; the second
// board has y values 0, 1, 2, 0 and occupies 4x3, wider than high.
TEST(LevelValidators, DimensionsCompareTheOccupiedBox) {
    LevelDimensionsValidator v;
    LevelBuilder square(5, 5);
    for (int x = 0; x < 3; ++x) square.Tile(TileType::Standard, {x, x}, {{0, {N}}});
    EXPECT_TRUE(v.Validate(*square.Build()));
    LevelBuilder wide(5, 5);
    for (int x = 0; x < 4; ++x) wide.Tile(TileType::Standard, {x, x % 3}, {{0, {N}}});
    EXPECT_FALSE(v.Validate(*wide.Build()));
}

// Of 9 cells, 4 tiles leave 5 empty, which is not below the limit of 5; 5 tiles leave 4.
TEST(LevelValidators, EmptyCellsStrictlyBelowTheLimit) {
    EmptyTilesValidator v(5);
    LevelBuilder five(3, 3), four(3, 3);
    for (int i = 0; i < 4; ++i) five.Tile(TileType::Standard, {i % 3, i / 3}, {{0, {N}}});
    for (int i = 0; i < 5; ++i) four.Tile(TileType::Standard, {i % 3, i / 3}, {{0, {N}}});
    EXPECT_FALSE(v.Validate(*five.Build()));
    EXPECT_TRUE(v.Validate(*four.Build()));
}

TEST(LevelValidators, StarNumberIsExact) {
    StarNumberValidator v(2);
    auto one = LevelBuilder(2, 1).Tile(TileType::Star, {0, 0}, {{0, {E}}}).Build();
    auto two = LevelBuilder(2, 1)
                   .Tile(TileType::Star, {0, 0}, {{0, {E}}})
                   .Tile(TileType::Star, {1, 0}, {{0, {W}}})
                   .Build();
    EXPECT_FALSE(v.Validate(*one));
    EXPECT_TRUE(v.Validate(*two));
}

// The destination is fed from below and from the left through two separate layers. That alone
// makes the first validator refuse it, while the second accepts it because each layer has a side.
TEST(LevelValidators, MulticolourDestinationAndEmptyLayers) {
    auto twoLayers = LevelBuilder(3, 3)
                         .Tile(TileType::Source, {1, 0}, {{1, {N}}})
                         .Tile(TileType::Source, {0, 1}, {{1, {E}}})
                         .Tile(TileType::Destination, {1, 1}, {{1, {S}}, {1, {W}}})
                         .Build();
    EXPECT_FALSE(MulticolorDestinationsValidator().Validate(*twoLayers));
    EXPECT_TRUE(EmptyConnectionsValidator().Validate(*twoLayers));
    auto bare = LevelBuilder(2, 1).Tile(TileType::Wifi, {0, 0}, {{0, {}}}).Build();
    EXPECT_FALSE(EmptyConnectionsValidator().Validate(*bare));
}

TEST(LevelValidators, WinnableAndSeeds) {
    auto won = LevelBuilder(2, 1)
                   .Tile(TileType::Source, {0, 0}, {{1, {E}}})
                   .Tile(TileType::Destination, {1, 0}, {{1, {W}}})
                   .Build();
    // The source points north out of the single row, so the destination to its east stays unlit.
    auto dark = LevelBuilder(2, 1)
                    .Tile(TileType::Source, {0, 0}, {{1, {N}}})
                    .Tile(TileType::Destination, {1, 0}, {{1, {W}}})
                    .Build();
    LevelWinnableValidator v;
    EXPECT_TRUE(v.Validate(*won));
    EXPECT_FALSE(v.Validate(*dark));
    NotBannedSeedValidator seeds;
    for (int32_t s : {0, -1, 12345}) EXPECT_TRUE(seeds.Validate(*won, s));
}

}  // namespace
}  // namespace vora
