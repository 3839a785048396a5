#pragma once
// One level in memory: the grid of cells, role lists and the hint order.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "puzzle/tile_model.hpp"

namespace vora {

/// A rectangular grid whose cells are empty or hold one tile; owns its tiles.
class LevelModel {
public:
    explicit LevelModel(Point2D size);
    LevelModel(const LevelModel&) = delete;
    LevelModel& operator=(const LevelModel&) = delete;

    const Point2D& size() const { return size_; }
    const std::vector<WifiTileModel*>& wifiTiles() const { return wifiTiles_; }
    const std::vector<SourceTileModel*>& sourceTiles() const { return sourceTiles_; }
    const std::vector<TileModel*>& destinationTiles() const { return destinationTiles_; }
    std::vector<TileModel*>& destinationTiles() { return destinationTiles_; }
    const std::vector<TileModel*>& starTiles() const { return starTiles_; }
    std::vector<TileModel*>& starTiles() { return starTiles_; }
    const std::vector<int32_t>& tileIDOrder() const { return tileIDOrder_; }
    std::vector<int32_t>& tileIDOrder() { return tileIDOrder_; }
    void setTileIDOrder(std::vector<int32_t> order) { tileIDOrder_ = std::move(order); }

    /// New empty cells, role lists and hint order.
    void Initialize();
    /// Empties the grid for a new size, moving the tiles it owned to the end of `tiles`.
    void Clear(Point2D size, std::vector<std::unique_ptr<TileModel>>& tiles);
    /// Places the tile in its cell and indexes it by type; throws "Already occupied!".
    TileModel* AddTile(std::unique_ptr<TileModel> tile);
    /// The tile of an in-grid cell, or none.
    TileModel* GetTile(Point2D position) const { return GetTile(position.x, position.y); }
    TileModel* GetTile(int32_t i, int32_t j) const {
        if (!ValidatePosition({i, j})) return nullptr;
        return cells_[static_cast<size_t>(i) * static_cast<size_t>(size_.y) + static_cast<size_t>(j)];
    }
    /// The first tile with this id in column order, or none.
    TileModel* GetTile(int32_t id) const { return GetTileById(id); }
    TileModel* GetTileById(int32_t id) const;
    /// Removes and returns the tile of a cell.
    std::unique_ptr<TileModel> PopTile(Point2D position) { return PopTile(position.x, position.y); }
    std::unique_ptr<TileModel> PopTile(int32_t i, int32_t j);
    /// The largest tile id, -1 for an empty grid.
    int32_t FindHighestTileID() const;
    bool ValidatePosition(Point2D p) const { return p.x >= 0 && p.x < size_.x && p.y >= 0 && p.y < size_.y; }
    /// Empty cells, x ascending then y ascending.
    std::vector<Point2D> GetEmptyPositions() const;
    /// Number of empty cells (every tile fills one cell).
    size_t EmptyCellCount() const { return cells_.size() - owned_.size(); }
    /// In-grid neighbours in the order N, E, S, W.
    std::vector<Point2D> GetAdjacentPositions(Point2D position) const;
    /// position + connection when in the grid, otherwise minusOne.
    Point2D GetPositionByPositionAndConnection(Point2D position, Point2D connection) const;
    /// The tile reached through `connection`, none when empty or outside.
    TileModel* GetTileByPositionAndConnection(Point2D position, Point2D connection) const {
        const Point2D p{position.x + connection.x, position.y + connection.y};
        if (p.x < 0 || p.y < 0 || p.x >= size_.x || p.y >= size_.y) return nullptr;
        return cells_[static_cast<size_t>(p.x) * static_cast<size_t>(size_.y) + static_cast<size_t>(p.y)];
    }
    static Point2D GetConnectionBySourceAndDestination(Point2D source, Point2D destination) {
        return destination - source;
    }
    /// Bounding box of the occupied cells: (size, shift).
    std::pair<Point2D, Point2D> FindRealContentSizeAndShift() const;
    void ClearRecursiveCheck(bool rotated = true);

    /// Calls f(tile) for every tile, x ascending then y ascending.
    template <typename F>
    void ForEachTile(F&& f) const {
        for (TileModel* t : cells_)
            if (t) f(*t);
    }
    /// Number of tiles in the grid.
    size_t TileCount() const { return owned_.size(); }

private:
    Point2D size_;
    // Column-major: cell (x, y) at x * size.y + y, so a linear scan is x then y order.
    std::vector<TileModel*> cells_;
    std::vector<std::unique_ptr<TileModel>> owned_;
    std::vector<WifiTileModel*> wifiTiles_;
    std::vector<SourceTileModel*> sourceTiles_;
    std::vector<TileModel*> destinationTiles_;
    std::vector<TileModel*> starTiles_;
    std::vector<int32_t> tileIDOrder_;
};

}  // namespace vora
