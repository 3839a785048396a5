// The live check of a drawing: each reason it cannot be played or saved yet, found on small
// drawings, and never one on the levels the generator makes (which are played as they are).
#include "editor/drawing_check.hpp"

#include <gtest/gtest.h>

#include "generation/level_generator.hpp"
#include "generation/level_generator_wrapper.hpp"
#include "puzzle/level_factory.hpp"

namespace vora {
namespace {

using Kind = DrawingProblem::Kind;

// Builds a tile with a single connection layer whose target carries the colour. The id x * 4 + y
// numbers the board column by column and is unique while y stays below 4: (1, 2) becomes 6.
SerializedTileModel Tile(Point2D at, TileType type, SideList sides, int target = 0, int rotation = 0) {
    return {at, at.x * 4 + at.y, type, rotation, {ConnectionLayer(0, target, std::move(sides))}};
}

SerializedLevelModel Drawing(std::vector<SerializedTileModel> tiles) {
    SerializedLevelModel record;
    // Three columns by four rows, so x runs from 0 to 2 and y from 0 to 3. N leads to the higher
    // y: a source at (1, 1) open to N meets (1, 2).
    record.size = {3, 4};
    record.serializedTiles = std::move(tiles);
    return record;
}

TEST(DrawingCheck, SaysWhyADrawingCannotBePlayedYet) {
    const Point2D N = Point2D::N, S = Point2D::S, E = Point2D::E, W = Point2D::W;
    const auto source = [](Point2D at, SideList sides, int colour = 1) {
        return Tile(at, TileType::Source, std::move(sides), colour);
    };
    const auto destination = [](Point2D at, SideList sides, int colour = 1, int rotation = 0) {
        return Tile(at, TileType::Destination, std::move(sides), colour, rotation);
    };
    // Problems are compared as an ordered list. A drawing without open sides gives Empty alone,
    // even when it also lacks a destination. Missing tile types come before border problems, and
    // these follow the order of the tiles in the record: (2, 3) before (1, 0). A tile is listed
    // once however many of its sides face the border, as (2, 3) does with N and E.
    const struct {
        const char* what;
        SerializedLevelModel drawing;
        std::vector<DrawingProblem> problems;
    } cases[] = {
        {"nothing drawn", Drawing({}), {{Kind::Empty}}},
        {"a tile without an open side", Drawing({Tile({1, 1}, TileType::Source, {})}), {{Kind::Empty}}},
        {"a source alone", Drawing({source({1, 1}, {N})}), {{Kind::NoDestination}}},
        {"a destination alone", Drawing({destination({1, 1}, {N})}), {{Kind::NoSource}}},
        {"a source into a destination", Drawing({source({1, 1}, {N}), destination({1, 2}, {S})}), {}},
        // Scrambled tiles are checked as drawn: the drawing is the solution.
        {"scrambled", Drawing({source({1, 1}, {N}), destination({1, 2}, {S}, 1, 3)}), {}},
        {"a destination facing away",
         Drawing({source({1, 1}, {N}), destination({1, 2}, {E}), Tile({2, 2}, TileType::Standard, {W})}),
         {{Kind::Unreached, {1, 2}}}},
        {"a destination of another colour",
         Drawing({source({1, 1}, {N}), destination({1, 2}, {S}, 2)}),
         {{Kind::Unreached, {1, 2}}}},
        {"two colours meeting in the destination",
         Drawing({source({1, 1}, {N}, 1), destination({1, 2}, {S, N}, 0), source({1, 3}, {S}, 2)}),
         {{Kind::Unreached, {1, 2}}}},
        {"open sides at every border",
         Drawing({source({0, 0}, {W, N}), destination({0, 1}, {S}), Tile({2, 3}, TileType::Standard, {N, E}),
                  Tile({1, 0}, TileType::Standard, {S})}),
         {{Kind::OpenToBorder, {0, 0}}, {Kind::OpenToBorder, {2, 3}}, {Kind::OpenToBorder, {1, 0}}}},
        {"every reason at once",
         Drawing({Tile({0, 0}, TileType::Standard, {W})}),
         {{Kind::NoSource}, {Kind::NoDestination}, {Kind::OpenToBorder, {0, 0}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CheckDrawing(c.drawing), c.problems);
    }
}

TEST(DrawingCheck, EveryProblemHasALine) {
    EXPECT_EQ(DescribeDrawingProblem({Kind::Unreached, {2, 3}}), "Destination (2, 3): no colour reaches it.");
    EXPECT_EQ(DescribeDrawingProblem({Kind::OpenToBorder, {0, 1}}),
              "Tile (0, 1): an open side faces the border.");
    // These kinds concern the whole drawing and carry no position, so it is enough that each has
    // some text.
    for (Kind kind : {Kind::Empty, Kind::NoSource, Kind::NoDestination})
        EXPECT_FALSE(DescribeDrawingProblem({kind}).empty());
}

// A generated level is what a drawn level should be: the check finds nothing in any of them, so
// loading one and saving it needs no touching up.
TEST(DrawingCheck, FindsNothingInGeneratedLevels) {
    LevelGenerator generator;
    for (const LevelGeneratorParameters& set : LoadParameterSets(std::string(VORA_ASSETS_DIR) + "/params")) {
        generator.parameters = set;
        // One generator serves all the sets, so its validators are set up again after each change
        // of parameters and before the first level.
        generator.InitializeValidators();
        int checked = 0;
        // Tries seeds 1 to 199 but stops after five levels, which bounds the work for each
        // parameter set.
        for (int32_t seed = 1; seed < 200 && checked < 5; ++seed) {
            const std::unique_ptr<LevelModel> level = generator.Generate(seed);
            // A seed may yield no level; it is passed over without counting towards the five.
            if (!level) continue;
            ++checked;
            SCOPED_TRACE("set " + std::to_string(set.id) + " seed " + std::to_string(seed));
            // The check reads the serialized record, so the level is converted the same way as one
            // that would be loaded into the editor.
            EXPECT_EQ(CheckDrawing(LevelFactory::SerializeLevelModel(*level)), std::vector<DrawingProblem>{});
        }
        // Without this, a set whose seeds all yield nothing would pass with no level checked.
        EXPECT_GT(checked, 0) << "set " << set.id;
    }
}

}  // namespace
}  // namespace vora
