/*
 * Judges a level record by scanning its tiles for open sides and tile types and, when both a
 * source and a destination are drawn, by running the rule engine on a copy. Findings are collected
 * as a kind and a cell, which DescribeDrawingProblem turns into text.
 */
#include "editor/drawing_check.hpp"

#include "puzzle/gameplay_model.hpp"
#include "puzzle/level_factory.hpp"

namespace vora {
namespace {

// A layer may be present with no connections, so counting layers would not do.
bool HasOpenSide(const SerializedTileModel& tile) {
    for (const ConnectionLayer& layer : tile.connectionLayers)
        if (!layer.connections.empty()) return true;
    return false;
}

bool FacesBorder(const SerializedTileModel& tile, Point2D size) {
    for (const ConnectionLayer& layer : tile.connectionLayers)
        for (const Point2D side : layer.connections) {
            // On a 4 by 4 grid a tile at (3, 1) with the side (1, 0) gives x = 4, which is
            // outside.
            const Point2D next = tile.position + side;
            if (next.x < 0 || next.y < 0 || next.x >= size.x || next.y >= size.y) return true;
        }
    return false;
}

}  // namespace

std::string DrawingCellText(Point2D cell) {
    // Appended, not "(" + std::string: GCC 12 warns falsely (-Wrestrict) on that in Release.
    std::string text = "(";
    text += std::to_string(cell.x);
    text += ", ";
    text += std::to_string(cell.y);
    text += ")";
    return text;
}

std::vector<DrawingProblem> CheckDrawing(const SerializedLevelModel& record) {
    using Kind = DrawingProblem::Kind;
    std::vector<DrawingProblem> problems;
    bool anyTile = false, source = false, destination = false;
    for (const SerializedTileModel& tile : record.serializedTiles) {
        // A Source tile without open sides counts as undrawn, so it does not prevent NoSource.
        if (!HasOpenSide(tile)) continue;
        anyTile = true;
        source = source || tile.tileType == TileType::Source;
        destination = destination || tile.tileType == TileType::Destination;
    }
    // Reported alone, since missing ends would only follow from it.
    if (!anyTile) return {DrawingProblem{Kind::Empty}};
    if (!source) problems.push_back({Kind::NoSource});
    if (!destination) problems.push_back({Kind::NoDestination});
    if (source && destination) {
        // The rule engine on the drawing as drawn: every tile in its solved orientation.
        SerializedLevelModel solved = record;
        // Only the copy is turned, so the rotations in `record` survive the check.
        for (SerializedTileModel& tile : solved.serializedTiles) tile.rotation = 0;
        const std::unique_ptr<LevelModel> level = LevelFactory::CreateLevelModel(solved);
        GameplayModel rules(level.get());
        rules.Energize();
        for (const TileModel* tile : level->destinationTiles())
            if (!tile->IsEnergized()) problems.push_back({Kind::Unreached, tile->position});
    }
    // Sides are read as stored, without rotation, which matches the copy above. A tile is listed
    // once here however many of its sides face out.
    for (const SerializedTileModel& tile : record.serializedTiles)
        if (FacesBorder(tile, record.size)) problems.push_back({Kind::OpenToBorder, tile.position});
    return problems;
}

std::string DescribeDrawingProblem(const DrawingProblem& problem) {
    switch (problem.kind) {
        case DrawingProblem::Kind::Empty:
            return "Draw a tile: open a side with a click.";
        case DrawingProblem::Kind::NoSource:
            return "A level needs a source.";
        case DrawingProblem::Kind::NoDestination:
            return "A level needs a destination.";
        case DrawingProblem::Kind::Unreached:
            return "Destination " + DrawingCellText(problem.cell) + ": no colour reaches it.";
        case DrawingProblem::Kind::OpenToBorder:
            return "Tile " + DrawingCellText(problem.cell) + ": an open side faces the border.";
    }
    // Reached only by a value outside the enum.
    return {};
}

}  // namespace vora
