/*
 * Holds the drawing as a list of tiles in column order and converts it to and from a level record
 * and the EditorDrawing kept by the history. Initialize builds the list, and TileAt, Snapshot and
 * Restore rely on its order. Loading and restoring write straight into the tiles, then refresh the
 * centre of each one they set. Initialize destroys the old tiles, so a pointer from TileAt or
 * TileById is good only until the next rebuild.
 */
#include "editor/editor_level_view.hpp"

namespace vora {

void EditorLevelView::Initialize(Point2D newSize) {
    tiles.clear();
    size = newSize;
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y) {
            auto tile = std::make_unique<EditorTile>();
            tile->position = {x, y};
            // In a 3 x 2 grid, tile (2, 1) gets id 2 * 2 + 1 = 5 and the local position (0.5, 0).
            tile->id = x * size.y + y;
            tile->localX = static_cast<float>(x) - static_cast<float>(size.x) * 0.5f;
            tile->localY = static_cast<float>(y) - static_cast<float>(size.y) * 0.5f;
            tile->rotationMode = rotationMode_;
            // Looked up at each call, so colourNumber may be assigned after the grid is built;
            // without it a tile gets 1. The lambda holds this view's address, so the view must not
            // move while its tiles live.
            tile->colourNumber = [this] { return colourNumber ? colourNumber() : 1; };
            tiles.push_back(std::move(tile));
        }
    // Sent last, so listeners find the complete new list.
    Rebuilt.Dispatch();
}

SerializedLevelModel EditorLevelView::CreateLevel() const {
    SerializedLevelModel record;
    record.size = size;
    for (const auto& tile : tiles) {
        if (tile->OpenCount() == 0) continue;
        SerializedTileModel t;
        t.position = tile->position;
        t.id = tile->id;
        t.rotation = tile->rotation;
        t.tileType = GetTileType(tile->type);
        switch (tile->type) {
            case EditorTileType::Bridge:
                t.connectionLayers = {ConnectionLayer(0, 0, {Point2D::N, Point2D::S}),
                                      ConnectionLayer(0, 0, {Point2D::E, Point2D::W})};
                break;
            case EditorTileType::Crossroads:
                // Only parity matters here: 0 joins N with W and S with E, 1 joins N with E and S
                // with W. LoadLevel reads these pairs back.
                if (tile->specialBridgeRotation % 2 == 1)
                    t.connectionLayers = {ConnectionLayer(0, 0, {Point2D::N, Point2D::E}),
                                          ConnectionLayer(0, 0, {Point2D::S, Point2D::W})};
                else
                    t.connectionLayers = {ConnectionLayer(0, 0, {Point2D::N, Point2D::W}),
                                          ConnectionLayer(0, 0, {Point2D::S, Point2D::E})};
                break;
            default: {
                SideList open;
                for (const auto& [side, button] : tile->connections)
                    if (button->on) open.push_back(side);
                t.connectionLayers = {ConnectionLayer(0, tile->targetValue, open)};
                break;
            }
        }
        if (tile->type == EditorTileType::Star) ++record.stars;
        record.serializedTiles.push_back(std::move(t));
    }
    return record;
}

std::optional<std::string> EditorLevelView::LoadLevel(const SerializedLevelModel& record) {
    if (record.size.x > size.x || record.size.y > size.y) return std::string(kSizeMismatch);
    // When the size already matches, tiles the record does not name keep their state.
    if (record.size != size) Initialize(record.size);
    for (const SerializedTileModel& t : record.serializedTiles) {
        EditorTile* tile = TileAt(t.position);
        if (!tile) continue;
        tile->rotation = t.rotation;
        if (t.tileType == TileType::Multicolor) {
            const SideList* first = t.connectionLayers.empty() ? nullptr : &t.connectionLayers[0].connections;
            // The sides tell the two Multicolor kinds apart: {N, S} are opposite and mean Bridge,
            // {N, W} are not and mean Crossroads. A first layer with fewer than two sides also
            // gives Crossroads.
            const bool bridge = first && first->size() >= 2 && (*first)[0] == (*first)[1].Opposite();
            auto holdsNW = [&](size_t layer) {
                return t.connectionLayers.size() > layer && t.connectionLayers[layer].HasSide(Point2D::N) &&
                       t.connectionLayers[layer].HasSide(Point2D::W);
            };
            tile->type = bridge ? EditorTileType::Bridge : EditorTileType::Crossroads;
            // The N and W pair may be in either layer, so the order of the layers does not matter.
            if (!bridge) tile->specialBridgeRotation = holdsNW(0) || holdsNW(1) ? 0 : 1;
            tile->targetValue = 0;
            for (auto& entry : tile->connections) entry.second->on = true;
        } else {
            tile->type = GetEditorTileType(t.tileType);
            const ConnectionLayer* layer = t.connectionLayers.empty() ? nullptr : &t.connectionLayers[0];
            tile->targetValue = layer ? layer->targetValue : 0;
            for (auto& [side, button] : tile->connections) button->on = layer && layer->HasSide(side);
        }
        tile->center.Refresh();
    }
    return std::nullopt;
}

EditorDrawing EditorLevelView::Snapshot() const {
    EditorDrawing drawing;
    drawing.size = size;
    drawing.tiles.reserve(tiles.size());
    for (const auto& tile : tiles) {
        EditorDrawing::Tile state;
        // Sides are stored by their index in connections, and Restore must use the same order.
        for (size_t i = 0; i < 4; ++i) state.open[i] = tile->connections[i].second->on;
        state.type = tile->type;
        state.specialBridgeRotation = tile->specialBridgeRotation;
        state.targetValue = tile->targetValue;
        state.rotation = tile->rotation;
        drawing.tiles.push_back(state);
    }
    return drawing;
}

void EditorLevelView::Restore(const EditorDrawing& drawing) {
    if (drawing.size != size || drawing.tiles.size() != tiles.size()) {
        Initialize(drawing.size);
    }
    // Bounded by both counts, because a drawing's tile list may not match its size.
    for (size_t t = 0; t < tiles.size() && t < drawing.tiles.size(); ++t) {
        EditorTile& tile = *tiles[t];
        const EditorDrawing::Tile& state = drawing.tiles[t];
        for (size_t i = 0; i < 4; ++i) tile.connections[i].second->on = state.open[i];
        tile.type = state.type;
        tile.specialBridgeRotation = state.specialBridgeRotation;
        tile.targetValue = state.targetValue;
        tile.rotation = state.rotation;
        tile.center.Refresh();
    }
}

void EditorLevelView::SetRotationMode(bool on) {
    // Remembered so that Initialize can give the mode to tiles made later.
    rotationMode_ = on;
    for (const auto& tile : tiles) tile->SetRotationMode(on);
}

void EditorLevelView::ResetRotation() {
    for (const auto& tile : tiles) {
        tile->rotation = 0;
        tile->center.Refresh();
    }
}

void EditorLevelView::RandomRotation() {
    for (const auto& tile : tiles) {
        // The draw has 32 bits and 4 divides 2^32, so the remainder favours no rotation.
        tile->rotation = static_cast<int>(NextDraw() % 4u);
        tile->center.Refresh();
    }
}

uint32_t EditorLevelView::NextDraw() {
    // splitmix64: the editor's own draws, so they never move the pinned generator that names levels.
    uint64_t z = (drawState_ += 0x9e3779b97f4a7c15ull);
    // Unsigned products wrap around, so one seed repeats the same draws on each run.
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

void EditorLevelView::Clear() {
    for (const auto& tile : tiles) tile->Clear();
}

EditorTile* EditorLevelView::TileAt(Point2D position) const {
    // Tested before the casts below, which would turn a negative coordinate into a huge index.
    if (position.x < 0 || position.y < 0 || position.x >= size.x || position.y >= size.y) return nullptr;
    return tiles[static_cast<size_t>(position.x) * static_cast<size_t>(size.y) +
                 static_cast<size_t>(position.y)]
        .get();
}

EditorTile* EditorLevelView::TileById(int id) const {
    for (const auto& tile : tiles)
        if (tile->id == id) return tile.get();
    return nullptr;
}

}  // namespace vora
