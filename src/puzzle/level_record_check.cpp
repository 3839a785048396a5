/*
 * Turns a file, JSON text or a JSON value into a level record and throws LevelRecordError at the
 * first broken rule. The loaders form a chain: file text goes to the parser, the parsed value goes
 * to ReadLevelRecord, and that converts it and runs CheckLevelRecord before returning it. File and
 * JSON library errors are rethrown as the same error type. The grid size is tested first, then
 * each tile's own fields, then the content rules, and the need for a source last. A record is
 * never repaired.
 */
#include "puzzle/level_record_check.hpp"

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "engine/core/text_file.hpp"

namespace vora {
namespace {

// (0, 0), diagonals and longer vectors such as (0, 2) fail. A side that passes is one
// Point2D::ToDirection can convert without throwing.
bool IsSide(const Point2D& p) {
    return p == Point2D::N || p == Point2D::E || p == Point2D::S || p == Point2D::W;
}

// Gives the list index as well as the id, because an id shared by two tiles would not tell which
// one is meant.
std::string TileName(size_t index, const SerializedTileModel& t) {
    return "tile #" + std::to_string(index) + " (id " + std::to_string(t.id) + " at " +
           t.position.ToString() + ")";
}

}  // namespace

void CheckLevelRecord(const SerializedLevelModel& record, const std::string& source) {
    const Point2D size = record.size;
    // Must come before the cell table is made: it limits the table to 64 x 64 = 4096 entries and
    // keeps a negative side from becoming a huge size_t.
    if (size.x < 1 || size.y < 1 || size.x > kMaxGridSide || size.y > kMaxGridSide)
        throw LevelRecordError(source + ": grid size " + size.ToString() + " is outside 1 to " +
                               std::to_string(kMaxGridSide));
    std::vector<bool> cells(static_cast<size_t>(size.x) * static_cast<size_t>(size.y), false);
    bool hasSource = false;
    for (size_t i = 0; i < record.serializedTiles.size(); ++i) {
        const SerializedTileModel& t = record.serializedTiles[i];
        // Named only when something is wrong: checks run on every code and file read.
        const auto where = [&] { return source + ": " + TileName(i, t) + ": "; };
        const int32_t type = static_cast<int32_t>(t.tileType);
        if (type < 1 || type > 7)
            throw LevelRecordError(where() + "tile type " + std::to_string(type) + " is outside 1 to 7");
        // TurnSide relies on this range: with rotation -1, side N would give (0 - 1) % 4 = -1,
        // which is no direction.
        if (t.rotation < 0 || t.rotation > 3)
            throw LevelRecordError(where() + "rotation " + std::to_string(t.rotation) + " is outside 0 to 3");
        if (t.position.x < 0 || t.position.y < 0 || t.position.x >= size.x || t.position.y >= size.y)
            throw LevelRecordError(where() + "position is outside the " + std::to_string(size.x) + "x" +
                                   std::to_string(size.y) + " grid");
        // Cells are numbered column by column: in a 3 x 5 grid, (2, 1) gives 2 * 5 + 1 = 11. The
        // bounds check above keeps the index inside the table.
        const size_t cell = static_cast<size_t>(t.position.x) * static_cast<size_t>(size.y) +
                            static_cast<size_t>(t.position.y);
        if (cells[cell]) throw LevelRecordError(where() + "cell already holds another tile");
        cells[cell] = true;
        // Shared by all layers of the tile, so a side may occur once in the whole tile.
        // TileModel::SelectLayer stops at the first layer that has a side and would not reach a
        // second one.
        std::array<Point2D, 4> used{};
        size_t count = 0;
        for (const auto& layer : t.connectionLayers) {
            for (const auto& side : layer.connections) {
                // Has to precede the repeat test: it limits the distinct values to four, which
                // keeps the write to `used` inside the array.
                if (!IsSide(side))
                    throw LevelRecordError(where() + "side " + side.ToString() + " is not one of N, E, S, W");
                for (size_t u = 0; u < count; ++u)
                    if (used[u] == side)
                        throw LevelRecordError(where() + "side " + side.ToString() + " is used twice");
                // Four distinct sides are all there are, so a fifth is always a repeat.
                used[count++] = side;
            }
        }
        // A source without layers does not count, since its energy walk loops over its layers and
        // would emit nothing.
        if (t.tileType == TileType::Source && !t.connectionLayers.empty()) hasSource = true;
    }
    // Runs before the source test, so an empty tile list is reported as having no tiles and not as
    // lacking a source.
    CheckLevelRecordContent(record, source);
    // Play starts from the sources: a level without one cannot be set up.
    if (!hasSource) throw LevelRecordError(source + ": no source tile with a connection layer");
}

void CheckLevelRecordContent(const SerializedLevelModel& record, const std::string& source) {
    if (record.serializedTiles.empty()) throw LevelRecordError(source + ": the level has no tiles");
    std::set<int32_t> ids;
    for (size_t i = 0; i < record.serializedTiles.size(); ++i) {
        const SerializedTileModel& t = record.serializedTiles[i];
        const auto where = [&] { return source + ": " + TileName(i, t) + ": "; };
        // The insertion fails when the id is already in the set, so the error names the later of
        // the two tiles.
        if (!ids.insert(t.id).second) throw LevelRecordError(where() + "another tile has the same id");
        if (t.connectionLayers.size() > kMaxTileLayers)
            throw LevelRecordError(where() + std::to_string(t.connectionLayers.size()) +
                                   " connection layers, more than " + std::to_string(kMaxTileLayers));
        for (const auto& layer : t.connectionLayers) {
            // A played level is written with the conflict mark (-1) in its layers; a target is a
            // colour or 0.
            int32_t lowest = layer.value;
            // One minimum covers the value and its conflict list: -1 with 1 and 2 gives -1 and
            // passes, while a -2 among them is rejected.
            for (const int32_t v : layer.conflictedValues) lowest = std::min(lowest, v);
            if (lowest < kConflicted)
                throw LevelRecordError(where() + "colour " + std::to_string(lowest) + " is negative");
            if (layer.targetValue < 0)
                throw LevelRecordError(where() + "colour " + std::to_string(layer.targetValue) +
                                       " is negative");
        }
    }
}

SerializedLevelModel ReadLevelRecord(const Json& json, const std::string& source) {
    SerializedLevelModel record;
    // Only the conversion is guarded; errors from CheckLevelRecord already carry the source name
    // and pass through unchanged.
    try {
        from_json(json, record);
    } catch (const nlohmann::json::exception& e) {
        throw LevelRecordError(source + ": not a level record: " + e.what());
    }
    CheckLevelRecord(record, source);
    return record;
}

SerializedLevelModel ParseLevelRecord(const std::string& text, const std::string& source) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw LevelRecordError(source + ": malformed JSON: " + e.what());
    }
    return ReadLevelRecord(json, source);
}

SerializedLevelModel LoadLevelRecordFile(const std::string& path) {
    std::string text;
    try {
        text = ReadTextFile(path);
    } catch (const GeneralError& e) {
        throw LevelRecordError(e.what());
    }
    return ParseLevelRecord(text, path);
}

}  // namespace vora
