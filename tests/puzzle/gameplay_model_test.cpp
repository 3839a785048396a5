/*
 * Exercises the puzzle model on small levels built in code, where energy flows from sources
 * through touching tile sides to destinations. Tests build a level, wrap it in a GameplayModel and
 * call Initialize, which spreads the energy and settles the tile order. Moves then go through
 * HandlePlayerInput, and the results are read back from the level's layers, the model's counters
 * and its signals. The later tests share a two-line level to cover turning, locking, undo and
 * winning. The level must outlive the model, which is given a raw pointer to it.
 */
#include "puzzle/gameplay_model.hpp"

#include <gtest/gtest.h>

#include "support/level_builder.hpp"

namespace vora {
namespace {

using namespace vora::testing;

// Ids follow the order of the Tile calls in the builder, starting at 0, so id 1 is the second tile
// listed. Index i picks one of the tile's layers as currently rotated, and at() throws if there is
// no such layer.
const ConnectionLayer& Layer(const LevelModel& level, int32_t id, size_t i = 0) {
    return level.GetTile(id)->rotatedConnectionLayers().at(i);
}

// Keeps the order and any duplicates, as some expectations depend on both.
std::vector<int32_t> Ids(const std::vector<TileModel*>& tiles) {
    std::vector<int32_t> out;
    for (auto* t : tiles) out.push_back(t->id);
    return out;
}

// Colour 1 leaves the source eastward, enters tile 1 by its west side and goes on into the
// destination, which asks for colour 1.
TEST(Energy, StraightLineIsWon) {
    auto level = LevelBuilder(3, 1)
                     .Tile(TileType::Source, {0, 0}, {{1, {E}}})
                     .Tile(TileType::Standard, {1, 0}, {{0, {W, E}}})
                     .Tile(TileType::Destination, {2, 0}, {{1, {W}}})
                     .Build();
    GameplayModel model(level.get());
    model.Initialize();
    EXPECT_EQ(Layer(*level, 1).value, 1);
    EXPECT_EQ(Layer(*level, 2).value, 1);
    EXPECT_TRUE(model.CheckVictoryConditions());
    EXPECT_FALSE(model.gameplayWon());  // Initialize does not test victory
}

TEST(Energy, TwoColoursMeetingConflictAndSpread) {
    // 1 -> a -> b <- 2, with a destination of colour 1 hanging off a.
    auto level = LevelBuilder(4, 2)
                     .Tile(TileType::Source, {0, 0}, {{1, {E}}})
                     .Tile(TileType::Standard, {1, 0}, {{0, {W, E, N}}})
                     .Tile(TileType::Standard, {2, 0}, {{0, {W, E}}})
                     .Tile(TileType::Source, {3, 0}, {{2, {W}}})
                     .Tile(TileType::Destination, {1, 1}, {{1, {S}}})
                     .Build();
    GameplayModel model(level.get());
    model.Initialize();
    EXPECT_EQ(Layer(*level, 2).value, kConflicted);
    // Tile 2 gets colour 1 from the west through tile 1 and colour 2 from source 3 in the east,
    // and the layer keeps both colours beside the conflict marker.
    EXPECT_EQ(Layer(*level, 2).conflictedValues, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Layer(*level, 1).value, kConflicted);  // lit by colour 1 first, then reached by the conflict
    EXPECT_EQ(Layer(*level, 4).value, kConflicted);
    EXPECT_EQ(Layer(*level, 0).value, 1);  // energy never enters a source
    EXPECT_EQ(Layer(*level, 3).value, 2);
    EXPECT_FALSE(model.CheckVictoryConditions());
}

// The middle tile accepts only colour 1 and the source sends 2. The layer stays at 0 and records
// no conflict, so nothing reaches the destination behind it.
TEST(Energy, ForcedColourFiltersWithoutConflict) {
    auto level = LevelBuilder(3, 1)
                     .Tile(TileType::Source, {0, 0}, {{2, {E}}})
                     .Tile(TileType::ForcedColor, {1, 0}, {{1, {W, E}}})
                     .Tile(TileType::Destination, {2, 0}, {{1, {W}}})
                     .Build();
    GameplayModel model(level.get());
    model.Initialize();
    EXPECT_EQ(Layer(*level, 1).value, 0);
    EXPECT_TRUE(Layer(*level, 1).conflictedValues.empty());
    EXPECT_EQ(Layer(*level, 2).value, 0);
}

// The two layers of the middle tile cross without mixing. Layer 0 joins north and south and
// carries colour 1 up from source 0, while layer 1 joins east and west and carries colour 2 across
// from source 1.
TEST(Energy, MulticolourCarriesTwoColoursAcross) {
    auto level = LevelBuilder(3, 3)
                     .Tile(TileType::Source, {1, 0}, {{1, {N}}})
                     .Tile(TileType::Source, {0, 1}, {{2, {E}}})
                     .Tile(TileType::Multicolor, {1, 1}, {{0, {N, S}}, {0, {E, W}}})
                     .Tile(TileType::Destination, {1, 2}, {{1, {S}}})
                     .Tile(TileType::Destination, {2, 1}, {{2, {W}}})
                     .Build();
    GameplayModel model(level.get());
    model.Initialize();
    EXPECT_EQ(Layer(*level, 2, 0).value, 1);
    EXPECT_EQ(Layer(*level, 2, 1).value, 2);
    EXPECT_TRUE(model.CheckVictoryConditions());
}

TEST(Energy, WirelessRelaysColourAndDistance) {
    // source -> wifi A ... wifi B -> destination; A and B are not adjacent.
    auto level = LevelBuilder(5, 1)
                     .Tile(TileType::Source, {0, 0}, {{1, {E}}})
                     .Tile(TileType::Wifi, {1, 0}, {{0, {W}}})
                     .Tile(TileType::Wifi, {3, 0}, {{0, {E}}})
                     .Tile(TileType::Destination, {4, 0}, {{1, {W}}})
                     .Build();
    GameplayModel model(level.get());
    model.Initialize();
    EXPECT_EQ(Layer(*level, 2).value, 1);
    EXPECT_EQ(Layer(*level, 3).value, 1);
    const auto& data = model.GetSourceToDestinationData();
    EXPECT_EQ(Layer(*level, 1).distance, 1);
    // The wireless hop from tile 1 to tile 2 counts as one step, although the two tiles are two
    // cells apart.
    EXPECT_EQ(Layer(*level, 2).distance, 2);
    EXPECT_EQ(Layer(*level, 3).distance, 3);
    // Tiles are grouped by distance: the source at 0 and the destination at 3 make four groups.
    ASSERT_EQ(data.tiles.size(), 4u);
    EXPECT_EQ(Ids(data.tiles[0]), std::vector<int32_t>{0});
}

TEST(Moves, DistancesCountFromTheTouchedTileOverOldAndNewSides) {
    // A corner at (1,0) links the source (west) to a tile north; turning it links east instead.
    auto level = LevelBuilder(3, 2)
                     .Tile(TileType::Source, {0, 0}, {{1, {E}}})
                     .Tile(TileType::Standard, {1, 0}, {{0, {W, N}}})
                     .Tile(TileType::Destination, {1, 1}, {{1, {S}}})
                     .Tile(TileType::Destination, {2, 0}, {{1, {W}}})
                     .Build();
    GameplayModel model(level.get());
    int moves = 0;
    // Group 0 holds the touched tile, so distances here start from the move and not from the
    // source. The ASSERT leaves only the lambda when it fails, which keeps tiles[0] from being
    // read on an empty list.
    Connection moved = model.MoveCompleted.AddListener([&](const GameplayTileData& d) {
        ++moves;
        ASSERT_FALSE(d.tiles.empty());
        EXPECT_EQ(d.tiles[0].front()->id, 1);
    });
    model.Initialize();
    model.HandlePlayerInput(1);  // W,N -> N,E
    EXPECT_EQ(moves, 1);
    const auto& data = model.gameplayTileData();
    // The tile north was reached by the old sides and the tile east by the new.
    EXPECT_EQ(Layer(*level, 2).distance, 1);
    EXPECT_EQ(Layer(*level, 3).distance, 1);
    EXPECT_EQ(Layer(*level, 0).distance, 1);  // reached through the old west side
    EXPECT_EQ(Ids(data.tiles[1]), (std::vector<int32_t>{0, 2, 3}));
}

// A lone tile with two layers gives one distance group, in which the same id appears twice.
TEST(Moves, MulticolourTouchedTileIsListedOncePerLayer) {
    auto level = LevelBuilder(1, 1).Tile(TileType::Multicolor, {0, 0}, {{0, {N, S}}, {0, {E, W}}}).Build();
    // This level has no source. An order that already lists every tile is kept, so Initialize need
    // not walk from a source, which would throw as in NoSourceIsAnError.
    level->setTileIDOrder({0});
    GameplayModel model(level.get());
    model.Initialize();
    model.HandlePlayerInput(0);
    ASSERT_EQ(model.gameplayTileData().tiles.size(), 1u);
    EXPECT_EQ(Ids(model.gameplayTileData().tiles[0]), (std::vector<int32_t>{0, 0}));
}

// With no destination to light, the victory check holds trivially. It is run by a move and not by
// Initialize, so the first turn wins.
TEST(Moves, LevelWithoutDestinationsIsWonByTheFirstMoveAndThenFrozen) {
    auto level = LevelBuilder(2, 1)
                     .Tile(TileType::Source, {0, 0}, {{1, {E}}})
                     .Tile(TileType::Standard, {1, 0}, {{0, {W}}})
                     .Build();
    GameplayModel model(level.get());
    int calls = 0;
    Connection moved = model.MoveCompleted.AddListener([&](const GameplayTileData&) { ++calls; });
    model.Initialize();
    model.HandlePlayerInput(1);
    EXPECT_TRUE(model.gameplayWon());
    EXPECT_EQ(calls, 1);
    const int rotation = level->GetTile(1)->rotation;
    // After the win the same input neither turns the tile nor fires MoveCompleted.
    model.HandlePlayerInput(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(level->GetTile(1)->rotation, rotation);
}

TEST(Points, AbsentUntilInitializeThenReportedOnChange) {
    // Three stars on a column above the source; a dark destination keeps the level going.
    auto level = LevelBuilder(2, 4)
                     .Tile(TileType::Source, {0, 0}, {{1, {N}}})
                     .Tile(TileType::Star, {0, 1}, {{0, {E}}})  // faces away until turned to S
                     .Tile(TileType::Star, {0, 2}, {{0, {W}}})
                     .Tile(TileType::Star, {0, 3}, {{0, {W}}})
                     .Tile(TileType::Destination, {1, 3}, {{1, {S}}})
                     .Build();
    GameplayModel model(level.get());
    int changes = 0;
    Connection changed = model.PointsChanged.AddListener([&] { ++changes; });
    // Points is an optional that stays empty until Initialize. Afterwards it holds the lit stars
    // and the total, as in (0, 3).
    EXPECT_FALSE(model.Points().has_value());
    model.Initialize();
    EXPECT_EQ(*model.Points(), std::make_pair(0, 3));
    // Initialize sets the first value without firing the signal, so listeners must read the
    // starting value themselves.
    EXPECT_EQ(changes, 0);
    model.HandlePlayerInput(1);  // E -> S: lit
    EXPECT_EQ(*model.Points(), std::make_pair(1, 3));
    EXPECT_EQ(changes, 1);
    model.HandlePlayerInput(1);  // S -> W: dark again
    EXPECT_EQ(*model.Points(), std::make_pair(0, 3));
    EXPECT_EQ(changes, 2);
}

TEST(TileOrder, DepthFirstFromSourcesWithLastDestinationMovedToTheEnd) {
    // source(0) - dest(1) north branch, plain(2) east: depth-first order 0,1,2 ends on a plain tile.
    auto level = LevelBuilder(2, 2)
                     .Tile(TileType::Source, {0, 0}, {{1, {N, E}}})
                     .Tile(TileType::Destination, {0, 1}, {{1, {S}}})
                     .Tile(TileType::Standard, {1, 0}, {{0, {W}}})
                     .Build();
    GameplayModel model(level.get());
    model.Initialize();
    // The walk gives 0, 1, 2. Tile 1 is the last destination in it and moves behind tile 2, giving
    // 0, 2, 1.
    EXPECT_EQ(level->tileIDOrder(), (std::vector<int32_t>{0, 2, 1}));
}

TEST(TileOrder, KeptWhenItListsEveryTile) {
    auto level = LevelBuilder(2, 1)
                     .Tile(TileType::Source, {0, 0}, {{1, {E}}})
                     .Tile(TileType::Destination, {1, 0}, {{1, {W}}})
                     .Build();
    // A walk from the source would give 0, 1, so finding 1, 0 afterwards shows that the preset
    // order was not rebuilt.
    level->setTileIDOrder({1, 0});
    GameplayModel model(level.get());
    model.Initialize();
    EXPECT_EQ(level->tileIDOrder(), (std::vector<int32_t>{1, 0}));
}

// No order is preset here, so one has to be built from the sources, and with none Initialize
// throws.
TEST(TileOrder, NoSourceIsAnError) {
    auto level = LevelBuilder(1, 1).Tile(TileType::Standard, {0, 0}, {{0, {N}}}).Build();
    GameplayModel model(level.get());
    EXPECT_THROW(model.Initialize(), GeneralError);
}

TEST(Energy, CycleOfTwoColoursTerminates) {
    // A 2x2 ring fed by two colours: conflicts loop around the ring and the walk ends.
    auto level = LevelBuilder(4, 2)
                     .Tile(TileType::Source, {0, 0}, {{1, {E}}})
                     .Tile(TileType::Standard, {1, 0}, {{0, {W, N, E}}})
                     .Tile(TileType::Standard, {2, 0}, {{0, {W, N}}})
                     .Tile(TileType::Standard, {1, 1}, {{0, {S, E}}})
                     .Tile(TileType::Standard, {2, 1}, {{0, {W, S, E}}})
                     .Tile(TileType::Source, {3, 1}, {{2, {W}}})
                     .Build();
    GameplayModel model(level.get());
    model.Initialize();
    // Ids 1 to 4 are the ring, while 0 and 5 are the sources. Colour 1 enters at tile 1 and colour
    // 2 at tile 4, and both end up recorded on each ring tile.
    for (int id = 1; id <= 4; ++id) {
        EXPECT_EQ(Layer(*level, id).value, kConflicted) << id;
        EXPECT_EQ(Layer(*level, id).conflictedValues, (std::vector<int32_t>{1, 2})) << id;
    }
}

// Two sources, each with a destination behind a straight tile turned across the way: tiles 1 and 4
// light their destination when turned once (either way).
class TwoLines : public ::testing::Test {
protected:
    // The ids run along the lines: 0, 1, 2 for colour 1 and 3, 4, 5 for colour 2. The trailing 1
    // on tiles 1 and 4 is their starting rotation, which turns west-east into north-south.
    // Rotations 0 and 2 both open the line again.
    void SetUp() override {
        level = LevelBuilder(3, 2)
                    .Tile(TileType::Source, {0, 0}, {{1, {E}}})
                    .Tile(TileType::Standard, {1, 0}, {{0, {W, E}}}, 1)
                    .Tile(TileType::Destination, {2, 0}, {{1, {W}}})
                    .Tile(TileType::Source, {0, 1}, {{2, {E}}})
                    .Tile(TileType::Standard, {1, 1}, {{0, {W, E}}}, 1)
                    .Tile(TileType::Destination, {2, 1}, {{2, {W}}})
                    .Build();
        model = std::make_unique<GameplayModel>(level.get());
        model->Initialize();
    }
    // A snapshot of the rotations in the level's own visiting order, for comparing whole boards
    // before and after a series of moves.
    std::vector<int32_t> Rotations() const {
        std::vector<int32_t> out;
        level->ForEachTile([&](const TileModel& t) { out.push_back(t.rotation); });
        return out;
    }
    // Declared before the model so that it is destroyed after it, since the model is given a raw
    // pointer to this level.
    std::unique_ptr<LevelModel> level;
    std::unique_ptr<GameplayModel> model;
};

TEST_F(TwoLines, TurningBackUndoesATurnAndWrapsBelowZero) {
    const auto start = Rotations();
    ASSERT_TRUE(model->HandlePlayerInput(0, TurnDirection::Clockwise));
    ASSERT_TRUE(model->HandlePlayerInput(0, TurnDirection::Anticlockwise));
    EXPECT_EQ(Rotations(), start);
    // Tile 0 is back at rotation 0, so one more turn back gives 3 rather than -1.
    ASSERT_TRUE(model->HandlePlayerInput(0, TurnDirection::Anticlockwise));
    EXPECT_EQ(level->GetTile(0)->rotation, 3);
}

TEST_F(TwoLines, LitDestinationsFollowTheMoves) {
    EXPECT_EQ(model->DestinationCount(), 2);
    EXPECT_EQ(model->LitDestinations(), 0);
    // Tile 1 goes from rotation 1 to 0 here, and tile 4 from 1 to 2 below. Both rotations connect
    // west and east, so each move lights one destination.
    model->HandlePlayerInput(1, TurnDirection::Anticlockwise);
    EXPECT_EQ(model->LitDestinations(), 1);
    model->HandlePlayerInput(4);
    EXPECT_EQ(model->LitDestinations(), 2);
    EXPECT_TRUE(model->gameplayWon());
}

TEST_F(TwoLines, ALockedTileTakesNoTurnAndKeepsItsEnergy) {
    model->HandlePlayerInput(1);
    ASSERT_TRUE(model->ToggleLock(1));
    EXPECT_TRUE(model->IsLocked(1));
    int moves = 0;
    Connection moved = model->MoveCompleted.AddListener([&](const GameplayTileData&) { ++moves; });
    // A refused turn returns false in either direction and fires no signal. Rotation 2, left by
    // the turn before the lock, and the colour on the tile both stay.
    EXPECT_FALSE(model->HandlePlayerInput(1));
    EXPECT_FALSE(model->HandlePlayerInput(1, TurnDirection::Anticlockwise));
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(level->GetTile(1)->rotation, 2);
    EXPECT_EQ(Layer(*level, 1).value, 1);
    ASSERT_TRUE(model->ToggleLock(1));
    EXPECT_TRUE(model->HandlePlayerInput(1));
    // No tile has id 99, so there is nothing to lock and the call returns false.
    EXPECT_FALSE(model->ToggleLock(99));
}

// Toggling a lock is a history step just like a turn, so the three turns and one lock make a depth
// of 4. Tile 1 is turned before it is locked, because a locked tile would refuse the turn. Line
// two stays dark throughout, which keeps the game from being won and undo available.
TEST_F(TwoLines, UndoRestoresTheScrambleExactlyAndRedoReplaysIt) {
    const auto start = Rotations();
    model->HandlePlayerInput(0);
    model->HandlePlayerInput(1, TurnDirection::Anticlockwise);
    model->ToggleLock(1);
    model->HandlePlayerInput(3);
    const auto played = Rotations();
    // Undo returns false once no step is left, which ends the loop. Redo below works the same way.
    while (model->Undo()) {
    }
    EXPECT_EQ(Rotations(), start);
    EXPECT_FALSE(model->IsLocked(1));
    EXPECT_FALSE(model->CanUndo());
    while (model->Redo()) {
    }
    EXPECT_EQ(Rotations(), played);
    EXPECT_TRUE(model->IsLocked(1));
    EXPECT_EQ(model->UndoDepth(), 4u);
}

TEST_F(TwoLines, ANewTurnClearsRedo) {
    model->HandlePlayerInput(0);
    model->HandlePlayerInput(3);
    ASSERT_TRUE(model->Undo());
    EXPECT_TRUE(model->CanRedo());
    // After the undo one step could be redone. A fresh turn starts a different continuation, so
    // that step is dropped.
    model->HandlePlayerInput(0);
    EXPECT_FALSE(model->CanRedo());
    EXPECT_FALSE(model->Redo());
}

TEST_F(TwoLines, AWinIsNeverUndone) {
    model->HandlePlayerInput(1);
    model->HandlePlayerInput(4);
    ASSERT_TRUE(model->gameplayWon());
    const auto won = Rotations();
    // Two turns were made, yet winning closes the history: undo and lock changes are both refused
    // and the board stays as it was won.
    EXPECT_FALSE(model->CanUndo());
    EXPECT_FALSE(model->Undo());
    EXPECT_FALSE(model->ToggleLock(1));
    EXPECT_EQ(Rotations(), won);
}

TEST_F(TwoLines, RestoredLocksAreNoHistoryStep) {
    // Id 77 names no tile and is dropped, while 1 and 4 are locked. Restoring adds nothing to the
    // history, so a player cannot undo past it.
    model->RestoreLocks({1, 4, 77});
    EXPECT_EQ(model->lockedTiles(), (std::set<int32_t>{1, 4}));
    EXPECT_FALSE(model->CanUndo());
}

}  // namespace
}  // namespace vora
