/*
 * Stores a level's tiles in a flat grid and keeps several views of them in step. The owning list
 * holds each tile's lifetime, while the cells and the role lists point to the same tiles without
 * owning them. Adding and popping therefore have to update the cell, the owner and the role
 * together, and tile counts rely on every owned tile filling exactly one cell. Lookups by position
 * index the grid directly; lookups by id scan it.
 */
#include "puzzle/level_model.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/error.hpp"

namespace vora {

LevelModel::LevelModel(Point2D size) : size_(size) {
    Initialize();
}

void LevelModel::Initialize() {
    // Negative sizes become 0 first, since casting them to size_t would ask for an enormous grid.
    const size_t w = static_cast<size_t>(std::max(size_.x, 0));
    const size_t h = static_cast<size_t>(std::max(size_.y, 0));
    cells_.assign(w * h, nullptr);
    owned_.clear();
    wifiTiles_.clear();
    sourceTiles_.clear();
    destinationTiles_.clear();
    starTiles_.clear();
    tileIDOrder_.clear();
}

void LevelModel::Clear(Point2D size, std::vector<std::unique_ptr<TileModel>>& tiles) {
    // Hand the tiles over before Initialize, which clears owned_ and would destroy them. They
    // arrive in the order they were added and keep their old positions.
    for (auto& tile : owned_) tiles.push_back(std::move(tile));
    owned_.clear();
    size_ = size;
    Initialize();
}

// The tile must not be null. Both checks throw before anything is stored, so a failed call leaves
// the level as it was, but the tile passed in is destroyed.
TileModel* LevelModel::AddTile(std::unique_ptr<TileModel> tile) {
    const Point2D p = tile->position;
    if (!ValidatePosition(p)) throw GeneralError("Position outside the grid: " + p.ToString());
    // In a grid of height 4, cell (2, 1) has index 2 * 4 + 1 = 9. The reference lets the check and
    // the later write use the same slot.
    TileModel*& cell =
        cells_[static_cast<size_t>(p.x) * static_cast<size_t>(size_.y) + static_cast<size_t>(p.y)];
    if (cell) throw GeneralError("Already occupied!");
    TileModel* raw = tile.get();
    cell = raw;
    owned_.push_back(std::move(tile));
    switch (raw->tileType) {
        case TileType::Source:
            if (auto* s = dynamic_cast<SourceTileModel*>(raw)) sourceTiles_.push_back(s);
            break;
        case TileType::Destination:
            destinationTiles_.push_back(raw);
            break;
        case TileType::Wifi:
            if (auto* w = dynamic_cast<WifiTileModel*>(raw)) wifiTiles_.push_back(w);
            break;
        case TileType::Star:
            starTiles_.push_back(raw);
            break;
        default:
            break;
    }
    return raw;
}

// There is no id index, so each lookup may visit the whole grid. Where ids repeat, tiles later in
// the scan cannot be found this way.
TileModel* LevelModel::GetTileById(int32_t id) const {
    for (TileModel* t : cells_)
        if (t && t->id == id) return t;
    return nullptr;
}

std::unique_ptr<TileModel> LevelModel::PopTile(int32_t i, int32_t j) {
    TileModel* tile = GetTile(i, j);
    if (!tile) return nullptr;
    cells_[static_cast<size_t>(i) * static_cast<size_t>(size_.y) + static_cast<size_t>(j)] = nullptr;
    // Generic because the role lists hold different pointer types; a tile that is not listed is
    // ignored.
    auto drop = [tile](auto& list) {
        auto it = std::find(list.begin(), list.end(), tile);
        if (it != list.end()) list.erase(it);
    };
    switch (tile->tileType) {
        case TileType::Source:
            drop(sourceTiles_);
            break;
        case TileType::Wifi:
            drop(wifiTiles_);
            break;
        case TileType::Destination:
            drop(destinationTiles_);
            break;
        default:
            break;
    }
    auto it = std::find_if(owned_.begin(), owned_.end(), [tile](const auto& p) { return p.get() == tile; });
    // Take ownership out before erasing the entry, or the erase would destroy the tile being
    // returned.
    std::unique_ptr<TileModel> out = std::move(*it);
    owned_.erase(it);
    return out;
}

int32_t LevelModel::FindHighestTileID() const {
    int32_t highest = -1;
    for (TileModel* t : cells_)
        if (t && t->id > highest) highest = t->id;
    return highest;
}

std::vector<Point2D> LevelModel::GetEmptyPositions() const {
    std::vector<Point2D> out;
    for (int32_t x = 0; x < size_.x; ++x)
        for (int32_t y = 0; y < size_.y; ++y)
            if (!GetTile(x, y)) out.push_back({x, y});
    return out;
}

// Neighbours beyond the border are left out, so a corner of a 2 x 2 or larger grid yields two
// positions and an inner cell four.
std::vector<Point2D> LevelModel::GetAdjacentPositions(Point2D position) const {
    std::vector<Point2D> out;
    for (const Point2D& d : {Point2D::N, Point2D::E, Point2D::S, Point2D::W}) {
        const Point2D p = position + d;
        if (ValidatePosition(p)) out.push_back(p);
    }
    return out;
}

Point2D LevelModel::GetPositionByPositionAndConnection(Point2D position, Point2D connection) const {
    const Point2D p = position + connection;
    return ValidatePosition(p) ? p : Point2D::minusOne;
}

// Tiles at (1, 2) and (3, 2) give size (3, 1) and shift (1, 2). Subtracting the shift from a
// position moves the content to the origin. In an empty level the shift stays at int max, so
// callers need to rule that case out first.
std::pair<Point2D, Point2D> LevelModel::FindRealContentSizeAndShift() const {
    int32_t maxX = 0, maxY = 0;
    int32_t minX = std::numeric_limits<int32_t>::max(), minY = std::numeric_limits<int32_t>::max();
    for (int32_t x = 0; x < size_.x; ++x)
        for (int32_t y = 0; y < size_.y; ++y) {
            if (!GetTile(x, y)) continue;
            maxX = std::max(maxX, x);
            maxY = std::max(maxY, y);
            minX = std::min(minX, x);
            minY = std::min(minY, y);
        }
    // Wrapping arithmetic: an empty level answers 1 - int max in both axes.
    auto span = [](int32_t hi, int32_t lo) {
        return static_cast<int32_t>(static_cast<uint32_t>(hi) - static_cast<uint32_t>(lo) + 1u);
    };
    return {{span(maxX, minX), span(maxY, minY)}, {minX, minY}};
}

void LevelModel::ClearRecursiveCheck(bool rotated) {
    for (TileModel* t : cells_)
        if (t) t->ClearRecursiveCheck(rotated);
}

}  // namespace vora
