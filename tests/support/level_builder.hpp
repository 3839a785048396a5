#pragma once
// Small level records for tests: tiles are added by kind, cell and layers.
#include <initializer_list>
#include <memory>
#include <vector>

#include "puzzle/level_factory.hpp"

namespace vora::testing {

/// One layer given as (target, sides); sources carry their target as colour.
struct LayerSpec {
    int32_t target;
    std::vector<Point2D> sides;
};

/// Builds a record tile by tile; ids count from 0 in insertion order.
class LevelBuilder {
public:
    LevelBuilder(int32_t w, int32_t h) { record_.size = {w, h}; }

    LevelBuilder& Tile(TileType type, Point2D position, std::vector<LayerSpec> layers, int32_t rotation = 0) {
        SerializedTileModel t;
        t.position = position;
        t.id = nextId_++;
        t.tileType = type;
        t.rotation = rotation;
        for (auto& l : layers) t.connectionLayers.emplace_back(0, l.target, l.sides);
        record_.serializedTiles.push_back(t);
        return *this;
    }

    const SerializedLevelModel& Record() const { return record_; }
    std::unique_ptr<LevelModel> Build() const { return LevelFactory::CreateLevelModel(record_); }

private:
    SerializedLevelModel record_;
    int32_t nextId_ = 0;
};

inline const Point2D N = Point2D::N;
inline const Point2D E = Point2D::E;
inline const Point2D S = Point2D::S;
inline const Point2D W = Point2D::W;

}  // namespace vora::testing
