/*
 * Checks the level grid and the records it is saved as. The first tests cover queries by position
 * and side, the box around the content, and adding or removing tiles with their role lists. The
 * others turn a level into a record, JSON text and back, and feed broken records to
 * ParseLevelRecord(). Structural errors inside a level are thrown as GeneralError, while a bad
 * record or file gives LevelRecordError with the file's name in front.
 */
#include "puzzle/level_model.hpp"

#include <gtest/gtest.h>

#include "puzzle/level_record_check.hpp"
#include "support/level_builder.hpp"

namespace vora {
namespace {

using namespace vora::testing;

TEST(LevelModel, NeighbourQueries) {
    LevelModel level({3, 4});
    // Neighbours come in the order N, E, S, W, and cells off the grid are left out. The corner
    // therefore has only N (0, 1) and E (1, 0).
    EXPECT_EQ(level.GetAdjacentPositions({0, 0}), (std::vector<Point2D>{{0, 1}, {1, 0}}));
    EXPECT_EQ(level.GetAdjacentPositions({1, 1}), (std::vector<Point2D>{{1, 2}, {2, 1}, {1, 0}, {0, 1}}));
    // Leaving the grid is no error: the position query answers minusOne and the tile query null.
    EXPECT_EQ(level.GetPositionByPositionAndConnection({0, 0}, W), Point2D::minusOne);
    EXPECT_EQ(level.GetTileByPositionAndConnection({0, 0}, W), nullptr);
    // An empty level gives -1, so "highest plus one" yields 0 as the first id.
    EXPECT_EQ(level.FindHighestTileID(), -1);
    EXPECT_EQ(level.GetTile(5), nullptr);
    // Nothing has been placed, so all 3 * 4 = 12 cells are empty.
    EXPECT_EQ(level.GetEmptyPositions().size(), 12u);
}

TEST(LevelModel, ContentBox) {
    auto level = LevelBuilder(5, 4)
                     .Tile(TileType::Standard, {1, 2}, {{0, {E}}})
                     .Tile(TileType::Standard, {3, 2}, {{0, {W}}})
                     .Build();
    const auto [size, shift] = level->FindRealContentSizeAndShift();
    // Size is highest minus lowest plus one: x runs from 1 to 3 and gives 3, y is 2 throughout and
    // gives 1. The shift is the lowest corner.
    EXPECT_EQ(size, Point2D(3, 1));
    EXPECT_EQ(shift, Point2D(1, 2));
    LevelModel empty({2, 2});
    const auto [esize, eshift] = empty.FindRealContentSizeAndShift();
    // With no tile to measure, the search's starting values show through: a lowest corner at the
    // largest int and a highest at 0, so 0 - 2147483647 + 1. The negative size marks an empty
    // level.
    EXPECT_EQ(esize, Point2D(1 - 2147483647, 1 - 2147483647));
    EXPECT_EQ(eshift, Point2D(2147483647, 2147483647));
}

TEST(LevelModel, AddTileIndexesRolesAndRejectsOccupiedCells) {
    auto level = LevelBuilder(3, 1)
                     .Tile(TileType::Source, {0, 0}, {{1, {E}}})
                     .Tile(TileType::Wifi, {1, 0}, {{0, {W}}})
                     .Tile(TileType::Destination, {2, 0}, {{1, {W}}})
                     .Build();
    // AddTile() also files a tile by its type, so the role lists fill without a separate call.
    EXPECT_EQ(level->sourceTiles().size(), 1u);
    EXPECT_EQ(level->wifiTiles().size(), 1u);
    EXPECT_EQ(level->destinationTiles().size(), 1u);
    EXPECT_EQ(level->FindHighestTileID(), 2);
    // Same cell as the wifi tile but with the unused id 9, so only the cell can be the reason for
    // the refusal.
    auto again = TileFactory::CreateTileModel(TileType::Standard, 9, {1, 0}, 0, nullptr, level.get());
    try {
        level->AddTile(std::move(again));
        // Reached only if AddTile() did not throw.
        FAIL();
    } catch (const GeneralError& e) {
        EXPECT_STREQ(e.what(), "Already occupied!");
    }
    // A refused tile leaves the earlier one in its place.
    EXPECT_EQ(level->GetTile(Point2D{1, 0})->id, 1);
    auto popped = level->PopTile(1, 0);
    EXPECT_EQ(popped->id, 1);
    // Popping takes the tile out of its role list as well as off the grid. A stale entry there
    // would point to a tile the level no longer owns.
    EXPECT_TRUE(level->wifiTiles().empty());
    // The empty type stands for no tile at all, so the factory returns null and not a model.
    EXPECT_EQ(TileFactory::CreateTileModel(TileType::Empty, 0, {0, 0}, 0, nullptr, level.get()), nullptr);
}

TEST(LevelRecord, RoundTripKeepsTilesInColumnOrder) {
    LevelBuilder b(2, 2);
    // Added in the order (1, 1), (1, 0), (0, 1), which is deliberately not the order expected in
    // the record.
    b.Tile(TileType::Destination, {1, 1}, {{2, {S}}}, 3)
        .Tile(TileType::Source, {1, 0}, {{2, {N}}}, 1)
        .Tile(TileType::Multicolor, {0, 1}, {{0, {N, S}}, {0, {E, W}}}, 2);
    auto level = b.Build();
    const SerializedLevelModel record = LevelFactory::SerializeLevelModel(*level);
    ASSERT_EQ(record.serializedTiles.size(), 3u);
    // Records go column by column, x first and then y, whatever the order in which tiles were
    // added. The same level thus gives the same text.
    EXPECT_EQ(record.serializedTiles[0].position, Point2D(0, 1));
    EXPECT_EQ(record.serializedTiles[1].position, Point2D(1, 0));
    EXPECT_EQ(record.serializedTiles[2].position, Point2D(1, 1));
    EXPECT_EQ(record.serializedTiles[1].connectionLayers[0].value, 2);  // sources carry their colour
    const std::string text = ToJsonText(record);
    // Pins the field order and the compact form without spaces; the cut at 60 characters falls
    // inside the next field's name.
    EXPECT_EQ(text.substr(0, 60), R"({"stars":0,"isTutorial":false,"id":0,"size":{"x":2,"y":2},"s)");
    auto again = LevelFactory::CreateLevelModel(ParseLevelRecord(text, "roundtrip"));
    // Parsing, building and saving again must give the identical text, so nothing is lost or
    // reordered on the way.
    EXPECT_EQ(ToJsonText(LevelFactory::SerializeLevelModel(*again)), text);
    // The rotation of 2 given to the builder comes through the text unchanged.
    EXPECT_EQ(again->GetTile(Point2D{0, 1})->rotation, 2);
}

TEST(LevelRecord, CreatingTwoTilesOnOneCellFails) {
    LevelBuilder b(2, 1);
    b.Tile(TileType::Standard, {0, 0}, {{0, {E}}}).Tile(TileType::Standard, {0, 0}, {{0, {E}}});
    // Adding the second tile to the builder is accepted; the clash appears when Build() creates
    // the level.
    EXPECT_THROW(b.Build(), GeneralError);
}

TEST(LevelRecordCheck, RejectsBrokenRecordsNamingFileAndTile) {
    // The cases go from text that is no JSON, through wrong types and numbers, to rules about the
    // level as a whole. Numbers are checked before they become ints: 2.9 and 1e30 are refused with
    // the path of their field and are not rounded or cut. Grid sides may be 1 to 64, rotation 4
    // and -1 both fail, and a side may be used by one layer of a tile only. A source without a
    // layer gives no colour, so it counts as no source.
    const struct {
        // Names the case in failure output and plays no part in the check.
        const char* what;
        const char* json;
        // A fragment that the message has to contain. For clashes between two tiles it names the
        // later one, such as id 2 on a cell taken by id 1.
        const char* expect;
    } cases[] = {
        {"malformed", R"({"size":)", "malformed JSON"},
        {"not an object", R"([1])", "not a level record"},
        {"size wrong type", R"({"size":"big"})", "not a level record"},
        {"size zero", R"({"size":{"x":0,"y":3},"serializedTiles":[]})", "grid size (0, 3)"},
        {"size too big", R"({"size":{"x":3,"y":65},"serializedTiles":[]})", "outside 1 to 64"},
        {"size out of int range", R"({"size":{"x":1e30,"y":1},"serializedTiles":[]})",
         "not a level record: size.x: 1e+30 is outside -2147483648 to 2147483647"},
        {"rotation not whole",
         R"({"size":{"x":2,"y":2},"serializedTiles":[{"position":{"x":0,"y":0},"id":4,"tileType":1,"rotation":2.9}]})",
         "not a level record: serializedTiles[0].rotation: 2.9 is not a whole number"},
        {"side out of int range",
         R"({"size":{"x":2,"y":2},"serializedTiles":[{"connectionLayers":[{"connections":[{"x":-1e12,"y":0}]}]}]})",
         "serializedTiles[0].connectionLayers[0].connections.x: -1000000000000.0 is outside"},
        {"tile type",
         R"({"size":{"x":2,"y":2},"serializedTiles":[{"position":{"x":0,"y":0},"id":4,"tileType":8,"rotation":0,"connectionLayers":[]}]})",
         "id 4 at (0, 0)): tile type 8"},
        {"empty type",
         R"({"size":{"x":2,"y":2},"serializedTiles":[{"position":{"x":0,"y":0},"id":1,"tileType":0}]})",
         "tile type 0"},
        {"rotation",
         R"({"size":{"x":2,"y":2},"serializedTiles":[{"position":{"x":1,"y":1},"id":1,"tileType":1,"rotation":4}]})",
         "rotation 4"},
        {"negative rotation",
         R"({"size":{"x":2,"y":2},"serializedTiles":[{"position":{"x":1,"y":1},"id":1,"tileType":1,"rotation":-1}]})",
         "rotation -1"},
        {"outside",
         R"({"size":{"x":2,"y":2},"serializedTiles":[{"position":{"x":2,"y":0},"id":1,"tileType":1}]})",
         "position is outside"},
        {"two on a cell",
         R"({"size":{"x":2,"y":2},"serializedTiles":[{"position":{"x":0,"y":0},"id":1,"tileType":1},{"position":{"x":0,"y":0},"id":2,"tileType":1}]})",
         "id 2 at (0, 0)): cell already holds"},
        {"bad side",
         R"({"size":{"x":2,"y":2},"serializedTiles":[{"position":{"x":0,"y":0},"id":1,"tileType":1,"connectionLayers":[{"connections":[{"x":1,"y":1}]}]}]})",
         "side (1, 1) is not one of"},
        {"side twice",
         R"({"size":{"x":2,"y":2},"serializedTiles":[{"position":{"x":0,"y":0},"id":1,"tileType":5,"connectionLayers":[{"connections":[{"x":1,"y":0}]},{"connections":[{"x":1,"y":0}]}]}]})",
         "used twice"},
        {"no source",
         R"({"size":{"x":1,"y":1},"serializedTiles":[{"position":{"x":0,"y":0},"id":0,"tileType":1,"connectionLayers":[{"connections":[{"x":1,"y":0}]}]}]})",
         "no source tile"},
        {"source without a layer",
         R"({"size":{"x":2,"y":1},"serializedTiles":[{"position":{"x":0,"y":0},"id":0,"tileType":2},{"position":{"x":1,"y":0},"id":1,"tileType":3,"connectionLayers":[{"connections":[{"x":-1,"y":0}]}]}]})",
         "no source tile"},
        {"no tiles", R"({"size":{"x":2,"y":2},"serializedTiles":[]})", "the level has no tiles"},
        {"same id twice",
         R"({"size":{"x":2,"y":2},"serializedTiles":[{"position":{"x":0,"y":0},"id":3,"tileType":1},{"position":{"x":1,"y":0},"id":3,"tileType":1}]})",
         "id 3 at (1, 0)): another tile has the same id"},
        {"negative colour",
         R"({"size":{"x":2,"y":2},"serializedTiles":[{"position":{"x":0,"y":0},"id":1,"tileType":2,"connectionLayers":[{"value":-4,"connections":[{"x":1,"y":0}]}]}]})",
         "colour -4 is negative"},
        {"negative target colour",
         R"({"size":{"x":2,"y":2},"serializedTiles":[{"position":{"x":0,"y":0},"id":1,"tileType":3,"connectionLayers":[{"targetValue":-1}]}]})",
         "colour -1 is negative"},
        {"negative conflicted colour",
         R"({"size":{"x":2,"y":2},"serializedTiles":[{"position":{"x":0,"y":0},"id":1,"tileType":1,"connectionLayers":[{"conflictedValues":[1,-2]}]}]})",
         "colour -2 is negative"},
        {"too many layers",
         R"({"size":{"x":2,"y":2},"serializedTiles":[{"position":{"x":0,"y":0},"id":1,"tileType":1,"connectionLayers":[{},{},{},{},{}]}]})",
         "5 connection layers, more than 4"},
    };
    for (const auto& c : cases) {
        try {
            (void)ParseLevelRecord(c.json, "levels/x.json");
            // Notes the failure and carries on, so one run reports every record that was wrongly
            // accepted.
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const LevelRecordError& e) {
            const std::string msg = e.what();
            // Searching backwards from position 0 can match only at the start, so the message has
            // to begin with the file's name.
            EXPECT_EQ(msg.rfind("levels/x.json: ", 0), 0u) << msg;
            EXPECT_NE(msg.find(c.expect), std::string::npos) << c.what << ": " << msg;
        }
    }
    // A file that cannot be opened gives the same error type as a broken one, so a caller needs
    // one handler for both.
    EXPECT_THROW(LoadLevelRecordFile("/nonexistent/level.json"), LevelRecordError);
}

}  // namespace
}  // namespace vora
