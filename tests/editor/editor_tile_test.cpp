// Editing single tiles and the grid: clicks, kind cycling, bridges and crossroads, records and
// their loading back, the colour number and its guard.
#include <gtest/gtest.h>

#include "editor/editor_level_view.hpp"
#include "editor/level_editor_controller.hpp"
#include "engine/core/random.hpp"

namespace vora {
namespace {

// Tries single tiles through their click handlers, then a 3x4 grid view that turns its tiles into
// a record and back, then the controller's colour number. Clicks change a tile's sides, kind,
// colour or rotation; CreateLevel reads those fields into a record, and LoadLevel rebuilds tiles
// from one. A side click is a toggle, so the helper here opens sides that are closed and would
// close sides that are open. The colour number is a static of the controller, so the last test
// puts it back to 1.
void Open(EditorTile& tile, std::initializer_list<Point2D> sides) {
    for (const Point2D& side : sides) tile.OnSideClicked(side);
}

// The conversion loses detail: Bridge and Crossroads both become Multicolor, so the way back
// cannot be tested with the same pairs.
TEST(EditorTileType, ConvertsBothWays) {
    const std::pair<EditorTileType, TileType> pairs[] = {
        {EditorTileType::Standard, TileType::Standard},
        {EditorTileType::Source, TileType::Source},
        {EditorTileType::Destination, TileType::Destination},
        {EditorTileType::Wifi, TileType::Wifi},
        {EditorTileType::Bridge, TileType::Multicolor},
        {EditorTileType::Crossroads, TileType::Multicolor},
        {EditorTileType::ForcedColor, TileType::ForcedColor},
        {EditorTileType::Star, TileType::Star},
    };
    for (auto [editor, record] : pairs) EXPECT_EQ(GetTileType(editor), record) << EditorTileTypeName(editor);
    // A number outside the eight kinds above becomes Empty instead of passing for a real kind.
    EXPECT_EQ(GetTileType(static_cast<EditorTileType>(9)), TileType::Empty);
    // Multicolor alone does not tell a bridge from crossroads, so it falls back to Standard;
    // LoadLevel gets the kind back, as the round trip below checks.
    EXPECT_EQ(GetEditorTileType(TileType::Multicolor), EditorTileType::Standard);
    EXPECT_EQ(GetEditorTileType(TileType::Empty), EditorTileType::Standard);
    EXPECT_EQ(GetEditorTileType(TileType::Star), EditorTileType::Star);
}

TEST(EditorTile, RightClicksCycleKindsSkippingMulticolourWithoutFourSides) {
    struct Case {
        int openSides;
        std::vector<EditorTileType> cycle;
    };
    using T = EditorTileType;
    const std::vector<Case> cases = {
        {3, {T::Source, T::Destination, T::Wifi, T::ForcedColor, T::Star, T::Standard}},
        {4,
         {T::Source, T::Destination, T::Wifi, T::Bridge, T::Crossroads, T::ForcedColor, T::Star,
          T::Standard}},
    };
    for (const Case& c : cases) {
        EditorTile tile;
        const Point2D all[] = {Point2D::N, Point2D::E, Point2D::S, Point2D::W};
        // The sides come first because the number of open sides decides which kinds the cycle
        // offers.
        for (int i = 0; i < c.openSides; ++i) tile.OnSideClicked(all[i]);
        // The cycle ends on Standard, the kind a new tile starts with, so the last click also
        // checks the wrap: six clicks with three sides, eight with four.
        for (T expected : c.cycle) {
            tile.OnCenterClicked(EditorMouseButton::Right);
            EXPECT_EQ(tile.type, expected) << c.openSides << " sides";
        }
    }
}

TEST(EditorTile, ColoursFollowTheColourNumberAndClosingASideUnmakesABridge) {
    int colour = 2;
    EditorTile tile;
    // The tile asks for the number through this callback when it needs it, so a later change of
    // colour is seen by the next click.
    tile.colourNumber = [&colour] { return colour; };
    Open(tile, {Point2D::N, Point2D::E, Point2D::S, Point2D::W});
    tile.OnCenterClicked(EditorMouseButton::Right);  // Source
    EXPECT_EQ(tile.targetValue, 2);
    colour = 3;
    // A middle click takes the current colour number without changing the kind.
    tile.OnCenterClicked(EditorMouseButton::Middle);
    EXPECT_EQ(tile.targetValue, 3);
    // From Source the three clicks pass Destination and Wifi and stop on Bridge, which carries no
    // colour of its own.
    for (int i = 0; i < 3; ++i) tile.OnCenterClicked(EditorMouseButton::Right);  // Bridge
    EXPECT_EQ(tile.type, EditorTileType::Bridge);
    EXPECT_EQ(tile.targetValue, 0);
    tile.OnSideClicked(Point2D::E);  // a bridge needs all four sides: on to the next kind that fits
    EXPECT_EQ(tile.type, EditorTileType::ForcedColor);
    EXPECT_EQ(tile.targetValue, 3);
}

TEST(EditorTile, LeftClicksTurnSidesOrInRotationModeTheTile) {
    EditorTile tile;
    int refreshed = 0;
    Connection refresh = tile.Refreshed.AddListener([&refreshed] { ++refreshed; });
    Open(tile, {Point2D::N, Point2D::E});
    // Outside rotation mode the open sides themselves move a quarter clockwise, N and E to E and
    // S. The crossroads orientation counts the turn, while the rotation written to the record
    // stays 0.
    tile.OnCenterClicked(EditorMouseButton::Left);
    EXPECT_FALSE(tile.IsOpen(Point2D::N));
    EXPECT_TRUE(tile.IsOpen(Point2D::E));
    EXPECT_TRUE(tile.IsOpen(Point2D::S));
    EXPECT_EQ(tile.specialBridgeRotation, 1);
    EXPECT_EQ(tile.rotation, 0);
    tile.SetRotationMode(true);
    tile.OnCenterClicked(EditorMouseButton::Left);
    tile.OnSideClicked(Point2D::W);  // a side click turns too, and opens nothing
    tile.OnCenterClicked(EditorMouseButton::Right);
    // Three clicks of different sorts in rotation mode each add one quarter turn, which draws the
    // tile at 3 * -90 = -270 degrees.
    EXPECT_EQ(tile.rotation, 3);
    EXPECT_FALSE(tile.IsOpen(Point2D::W));
    EXPECT_EQ(tile.type, EditorTileType::Standard);
    EXPECT_FLOAT_EQ(tile.DrawAngle(), -270.0f);
    tile.SetRotationMode(false);
    EXPECT_FLOAT_EQ(tile.DrawAngle(), 0.0f);
    // Two side clicks, one turn of the sides and three turns of the tile make six; switching the
    // mode may add more, hence a lower bound.
    EXPECT_GE(refreshed, 6);
}

class EditorGrid : public ::testing::Test {
protected:
    void SetUp() override { view.Initialize({3, 4}); }
    // The pointer is not checked, so the cell has to lie inside the current grid.
    EditorTile& At(int x, int y) { return *view.TileAt({x, y}); }
    EditorLevelView view;
};

TEST_F(EditorGrid, TilesAreInColumnOrderWithCellIds) {
    ASSERT_EQ(view.tiles.size(), 12u);
    // Cells are stored column by column with id = x * height + y, so cell (1, 1) of the 3x4 grid
    // is 1 * 4 + 1 = 5.
    EXPECT_EQ(view.tiles[5]->position, (Point2D{1, 1}));
    EXPECT_EQ(view.tiles[5]->id, 5);
    // Positions are measured from the middle of the grid by taking off half its size: here -0.5
    // and -1.
    EXPECT_FLOAT_EQ(view.tiles[5]->localX, 1 - 1.5f);
    EXPECT_FLOAT_EQ(view.tiles[5]->localY, 1 - 2.0f);
}

TEST_F(EditorGrid, RecordsLeaveOutClosedTilesAndRoundTripBridgesAndCrossroads) {
    EditorTile& bridge = At(0, 0);
    Open(bridge, {Point2D::N, Point2D::E, Point2D::S, Point2D::W});
    // Setting the type directly skips the click rules, so the four sides a bridge needs are opened
    // by hand first.
    bridge.type = EditorTileType::Bridge;
    EditorTile& odd = At(1, 1);
    Open(odd, {Point2D::N, Point2D::E, Point2D::S, Point2D::W});
    odd.type = EditorTileType::Crossroads;
    // An odd orientation pairs N with E and S with W; the even one left at 0 below pairs N with W
    // and S with E.
    odd.specialBridgeRotation = 1;
    EditorTile& even = At(2, 3);
    Open(even, {Point2D::N, Point2D::E, Point2D::S, Point2D::W});
    even.type = EditorTileType::Crossroads;
    EditorTile& star = At(1, 2);
    Open(star, {Point2D::W, Point2D::N});
    star.type = EditorTileType::Star;
    star.rotation = 3;
    At(2, 0).type = EditorTileType::Source;  // no open side: not written

    const SerializedLevelModel record = view.CreateLevel();
    ASSERT_EQ(record.serializedTiles.size(), 4u);
    EXPECT_EQ(record.stars, 1);
    // The records keep column order: (0,0), (1,1), (1,2), (2,3).
    const auto& b = record.serializedTiles[0];
    EXPECT_EQ(b.tileType, TileType::Multicolor);
    EXPECT_EQ(b.connectionLayers[0].connections, (std::vector<Point2D>{Point2D::N, Point2D::S}));
    EXPECT_EQ(b.connectionLayers[1].connections, (std::vector<Point2D>{Point2D::E, Point2D::W}));
    const auto& o = record.serializedTiles[1];
    EXPECT_EQ(o.id, 5);
    EXPECT_EQ(o.connectionLayers[0].connections, (std::vector<Point2D>{Point2D::N, Point2D::E}));
    EXPECT_EQ(o.connectionLayers[1].connections, (std::vector<Point2D>{Point2D::S, Point2D::W}));
    const auto& s = record.serializedTiles[2];
    EXPECT_EQ(s.connectionLayers[0].connections,
              (std::vector<Point2D>{Point2D::N, Point2D::W}));  // N, E, S, W order
    EXPECT_EQ(s.rotation, 3);
    const auto& e = record.serializedTiles[3];
    EXPECT_EQ(e.connectionLayers[0].connections, (std::vector<Point2D>{Point2D::N, Point2D::W}));
    EXPECT_EQ(e.connectionLayers[1].connections, (std::vector<Point2D>{Point2D::S, Point2D::E}));

    // A second view is used so that nothing can be left over from the tiles that made the record.
    EditorLevelView loaded;
    loaded.Initialize({3, 4});
    // LoadLevel returns the reason for a failure, so an empty result means success.
    ASSERT_FALSE(loaded.LoadLevel(record));
    EXPECT_EQ(loaded.TileAt({0, 0})->type, EditorTileType::Bridge);
    EXPECT_EQ(loaded.TileAt({1, 1})->type, EditorTileType::Crossroads);
    EXPECT_EQ(loaded.TileAt({1, 1})->specialBridgeRotation, 1);
    EXPECT_EQ(loaded.TileAt({2, 3})->specialBridgeRotation, 0);
    EXPECT_EQ(loaded.TileAt({1, 2})->rotation, 3);
    EXPECT_EQ(ToJsonText(loaded.CreateLevel()), ToJsonText(record));
}

TEST_F(EditorGrid, LargerRecordsMismatchAndSmallerOnesResizeTheGrid) {
    SerializedLevelModel large;
    large.size = {4, 4};
    Open(At(0, 0), {Point2D::N});
    // The record is 4 wide and the grid 3, so it is refused before anything changes: the size and
    // the open side both survive.
    EXPECT_EQ(view.LoadLevel(large), std::optional<std::string>(kSizeMismatch));
    EXPECT_EQ(view.size, (Point2D{3, 4}));
    EXPECT_TRUE(At(0, 0).IsOpen(Point2D::N));

    SerializedLevelModel small;
    small.size = {2, 2};
    SerializedTileModel t;
    t.position = {1, 1};
    // The id has to fit the record's own height: 1 * 2 + 1 = 3.
    t.id = 3;
    t.tileType = TileType::Destination;
    t.connectionLayers = {ConnectionLayer(0, 2, {Point2D::S})};
    small.serializedTiles = {t};
    EXPECT_FALSE(view.LoadLevel(small));
    EXPECT_EQ(view.size, (Point2D{2, 2}));
    EXPECT_EQ(view.tiles.size(), 4u);
    EXPECT_EQ(view.CreateLevel().serializedTiles.size(), 1u);  // no stale cell of the old grid
    EXPECT_EQ(view.TileAt({1, 1})->targetValue, 2);
}

TEST_F(EditorGrid, RandomRotationUsesItsOwnDrawsAndResetClearsThem) {
    const auto before = Random::GetState();
    view.RandomRotation();
    // The shared generator's state is untouched, so turning tiles in the editor cannot shift the
    // draws of other users of Random.
    EXPECT_EQ(Random::GetState(), before);
    int turned = 0;
    for (const auto& tile : view.tiles) {
        EXPECT_GE(tile->rotation, 0);
        EXPECT_LE(tile->rotation, 3);
        turned += tile->rotation != 0;
    }
    // A single tile may well draw 0, so the check asks for no more than one turned tile among the
    // twelve.
    EXPECT_GT(turned, 0);
    view.ResetRotation();
    for (const auto& tile : view.tiles) EXPECT_EQ(tile->rotation, 0);
}

TEST(EditorColourNumber, KeysAndWheelWithTheirGuard) {
    LevelEditorController controller(LevelEditorSettings{});
    int repaints = 0;
    controller.WantRepaint = [&repaints] { ++repaints; };
    LevelEditorController::value = 3;
    struct Step {
        double time;
        float wheel;
        int key;
        int value;
    };
    // A negative wheel step raises the number and a positive one lowers it. The guard counts from
    // the last change taken: 10.31 is 0.31 s after 10.0, though just 0.11 s after the ignored key
    // at 10.2, so an ignored key must not restart the wait.
    const std::vector<Step> steps = {
        {10.0, -1, 0, 1},  // down at 3 wraps to 1
        {10.2, 0, 2, 1},   // within 0.3 s: ignored
        {10.31, 0, 2, 2},  // after it: taken
        {10.7, 1, 0, 1},   // up
        {11.1, 1, 0, 3},   // up from 1 wraps to 3
        {11.5, 0, 0, 3},   // nothing pressed
        {11.6, 0, 7, 3},   // not one of the keys
    };
    for (const Step& s : steps) {
        controller.UpdateColourNumber(s.time, s.wheel, s.key);
        EXPECT_EQ(LevelEditorController::value, s.value) << "at " << s.time;
    }
    // The steps at 10.0, 10.31, 10.7 and 11.1 changed the number; ignored or empty steps ask for
    // no repaint.
    EXPECT_EQ(repaints, 4);
    LevelEditorController::value = 1;
}

}  // namespace
}  // namespace vora
