/*
 * Follows a tile's connections from a list of sides to a four-character code, to a configured
 * sprite and the quarter turns that fit it, and finally to the angles on a created view. The
 * lookup tests work on the shipped sprite configuration without a scene, while the last test loads
 * a level and checks that the same counts arrive as rotations. Codes and turns run clockwise,
 * whereas the transforms hold clockwise turns as negative degrees.
 */
#include <gtest/gtest.h>

#include "gameplay/views/destination_tile_view.hpp"
#include "gameplay/views/gameplay_view_utils.hpp"
#include "gameplay/views/multicolor_tile_view.hpp"
#include "views_fixture.hpp"

namespace vora {
namespace {

using testing::E;
using testing::N;
using testing::S;
using testing::W;

// Four turns bring a code back to itself, which lets a count of 4 stand for a direct match in the
// multicolour cases.
std::string Turn(std::string code, int quarters) {
    for (int i = 0; i < quarters; ++i) code = GameplayViewUtils::RotateSpriteCode(code);
    return code;
}

class SpriteLookupTest : public ::testing::Test {
protected:
    TileSpriteConfigContainer sprites =
        TileSpriteConfigContainer::Load(testing::kAssets / "visual/tile_sprites.json");
};

// The order within the list doesn't matter: {W, N} still gives 1001. A clockwise turn moves the
// last character to the front, so 1001 becomes 1100.
TEST(SpriteCodeTest, CodesListSidesInTheOrderNorthEastSouthWestAndTurnClockwise) {
    EXPECT_EQ(GameplayViewUtils::GetConnectionsSpriteCodeFromList({W, N}), "1001");
    EXPECT_EQ(GameplayViewUtils::GetConnectionsSpriteCodeFromList({}), "0000");
    EXPECT_EQ(GameplayViewUtils::RotateSpriteCode("1000"), "0100");
    EXPECT_EQ(GameplayViewUtils::RotateSpriteCode("1001"), "1100");
}

TEST_F(SpriteLookupTest, EveryConnectionSetFindsItsShapeAndTheTurnBackToIt) {
    struct Case {
        const char* code;
        const char* entry;
        int count;
    };
    // All fifteen non-empty codes, reduced to five shapes. The count turns the entry into the
    // code, not the reverse: 1000 turned once is 0100. For 0101 either one or three turns of 1010
    // would fit, and 3 is the answer expected.
    const Case cases[] = {
        {"1000", "1000", 0}, {"0100", "1000", 1}, {"0010", "1000", 2}, {"0001", "1000", 3},
        {"1100", "1100", 0}, {"0110", "1100", 1}, {"0011", "1100", 2}, {"1001", "1100", 3},
        {"1010", "1010", 0}, {"0101", "1010", 3}, {"1110", "1110", 0}, {"0111", "1110", 1},
        {"1011", "1110", 2}, {"1101", "1110", 3}, {"1111", "1111", 0},
    };
    // Multicolor is left out because its entries differ: it has 0101 and 0011 of its own, tested
    // separately below.
    for (TileType type : {TileType::Standard, TileType::Source, TileType::Destination, TileType::Wifi,
                          TileType::ForcedColor, TileType::Star}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(TileTypeName(type)) + " " + c.code);
            const auto match = GameplayViewUtils::FindSpriteWithRotation(*sprites.Connections(type), c.code);
            ASSERT_TRUE(match);
            EXPECT_EQ(match->sprite->code, c.entry);
            EXPECT_EQ(match->rotationCount, c.count);
            // Turning the entry's shape clockwise by the count gives the tile's connections.
            EXPECT_EQ(Turn(match->sprite->code, match->rotationCount), c.code);
            EXPECT_EQ(match->sprite->sprite, std::string("conn_") + c.entry + "_off");
            EXPECT_EQ(match->sprite->spriteOn, std::string("conn_") + c.entry + "_on");
        }
    }
    // A tile without connections has no shape, so the result is empty and callers must test it
    // before use.
    EXPECT_FALSE(GameplayViewUtils::FindSpriteWithRotation(*sprites.Connections(TileType::Standard), "0000"));
}

TEST_F(SpriteLookupTest, MulticolourPairsTurnBothLayersByTheFirstLayersMatch) {
    struct Case {
        SideList first, second;
        const char* entry1;
        const char* entry2;
        int count;  // a direct match is a full turn
    };
    const Case cases[] = {
        {{N, S}, {E, W}, "1010", "0101", 4}, {{E, W}, {N, S}, "0101", "1010", 4},
        {{N, E}, {S, W}, "1100", "0011", 4}, {{E, S}, {W, N}, "0011", "1100", 3},
        {{S, W}, {N, E}, "0011", "1100", 4}, {{W, N}, {E, S}, "1100", "0011", 3},
    };
    // Only the first layer's count is used for both. For {E, S} and {W, N}, 0011 turned three
    // times passes 1001 and 1100 to reach 0110, and the same three turns take 1100 to 1001. An
    // entry pair that needed different counts would break this.
    for (const Case& c : cases) {
        const auto first =
            GameplayViewUtils::FindConnectionsSpriteWithRotation(sprites, TileType::Multicolor, c.first);
        const auto second =
            GameplayViewUtils::FindConnectionsSpriteWithRotation(sprites, TileType::Multicolor, c.second);
        ASSERT_TRUE(first && second);
        SCOPED_TRACE(GameplayViewUtils::GetConnectionsSpriteCodeFromList(c.first));
        EXPECT_EQ(first->sprite->code, c.entry1);
        EXPECT_EQ(second->sprite->code, c.entry2);
        EXPECT_EQ(first->rotationCount, c.count);
        // The second layer's picture, turned by the first layer's count, lands on its connections.
        EXPECT_EQ(Turn(second->sprite->code, c.count),
                  GameplayViewUtils::GetConnectionsSpriteCodeFromList(c.second));
    }
}

class TileCreationTest : public testing::GameplayViewsTest {};

TEST_F(TileCreationTest, TileViewsTurnSpritesAndTilesAndGlowByKind) {
    // Ids follow the order of these calls, and the last argument is the tile's own clockwise
    // quarter turns, 0 when left out.
    testing::LevelBuilder b(3, 2);
    b.Tile(TileType::Source, {0, 0}, {{1, {E}}});                         // 0: 0100 -> 1000 turned once
    b.Tile(TileType::Standard, {1, 0}, {{0, {E, W}}}, 2);                 // 1: two sides, no glow
    b.Tile(TileType::Standard, {2, 0}, {{0, {N, S, W}}}, 3);              // 2: three sides glow
    b.Tile(TileType::Multicolor, {0, 1}, {{0, {E, S}}, {0, {W, N}}}, 1);  // 3
    b.Tile(TileType::Destination, {2, 1}, {{2, {S}}});                    // 4
    LevelView& view = Load(b);

    struct Expect {
        int id;
        float spriteRotation;
        float rotation;
        bool glow;
    };
    // Both angles are -90 times a count: spriteRotation takes it from the sprite match, rotation
    // from the level's record. Tile 2 has code 1011, which is 1110 turned twice, hence -180, and
    // its record says 3, hence -270.
    for (const Expect& e :
         {Expect{0, -90, 0, true}, Expect{1, -270, -180, false}, Expect{2, -180, -270, true},
          Expect{3, -270, -90, false}, Expect{4, -180, 0, true}}) {
        SCOPED_TRACE(e.id);
        TileView& tile = *view.tiles.at(e.id);
        EXPECT_FLOAT_EQ(tile.connectionsTransform->LocalRotation(), e.spriteRotation);
        EXPECT_FLOAT_EQ(tile.rotation, e.rotation);
        EXPECT_EQ(tile.glow, e.glow);
    }
    // The reference cast throws if the factory made another kind of view. The second layer shares
    // the first layer's -270, and the tile's own turn sits on the root, so it carries both layers.
    auto& multi = dynamic_cast<MulticolorTileView&>(Tile(3));
    EXPECT_FLOAT_EQ(multi.connections2Transform->LocalRotation(), -270.0f);
    EXPECT_FLOAT_EQ(multi.rootTransform->LocalRotation(), -90.0f);
    // The destination asks for colour 2 while its socket is empty.
    EXPECT_EQ(dynamic_cast<DestinationTileView&>(Tile(4)).specialSpriteOffColor,
              Config().foregroundOnColors[1]);
    // Cells sit at (x - dx - sx / 2, y - dy - sy / 2) in the level.
    EXPECT_EQ(Tile(2).transform->LocalPosition(), (Vec2{0.5f, -1.0f}));
}

}  // namespace
}  // namespace vora
