#pragma once
// The content of one grid cell: kind, id, position, rotation and its layers.
// `connectionLayers` is the stored solution; `rotatedConnectionLayers` is the
// working copy turned clockwise by `rotation` quarter turns, which play asks.
#include <cstdint>
#include <vector>

#include "puzzle/connection_layer.hpp"
#include "puzzle/point2d.hpp"
#include "puzzle/tile_type.hpp"

namespace vora {

class LevelModel;

/// A plain tile; base of the source and wireless tiles.
class TileModel {
public:
    TileModel(int32_t id, Point2D position, int32_t rotation, std::vector<ConnectionLayer> connectionLayers,
              TileType tileType, LevelModel* levelModel);
    virtual ~TileModel() = default;
    TileModel(const TileModel&) = delete;
    TileModel& operator=(const TileModel&) = delete;

    Point2D position;
    int32_t id;
    /// Changed in place by the level generator.
    TileType tileType;
    int32_t rotation;

    const std::vector<ConnectionLayer>& rotatedConnectionLayers() const { return rotatedConnectionLayers_; }
    std::vector<ConnectionLayer>& rotatedConnectionLayers() { return rotatedConnectionLayers_; }
    const std::vector<ConnectionLayer>& connectionLayers() const { return connectionLayers_; }
    std::vector<ConnectionLayer>& connectionLayers() { return connectionLayers_; }
    LevelModel* levelModel() const { return levelModel_; }

    /// Energy walk entering through `connection` (zero: the first layer).
    virtual bool RecursivlyEnergize(int32_t value, Point2D connection,
                                    const std::vector<int32_t>& conflictedValues);
    /// Distance walk entering through `connection`.
    virtual bool RecursivlyCountDistance(int32_t distance, Point2D connection);
    /// Depth-first order walk over the stored layers.
    virtual bool RecursivlyCalculateTileOrder(Point2D connection, std::vector<int32_t>& tileOrder);
    /// Every working layer: no colour, unchecked, no conflicts.
    virtual void Deenergize();

    /// Builds the working copy from the stored layers and applies the rotation.
    void Initialize();
    /// Makes a used tile as new (rotation 0, no layers) in another place, keeping its storage.
    void Recycle(int32_t id, Point2D position, TileType tileType, LevelModel* levelModel);
    /// A quarter turn clockwise.
    void Rotate();
    /// A quarter turn anticlockwise: undoes Rotate.
    void RotateBack();
    /// Some working layer has the side and admits the value.
    bool CanConnect(Point2D connection, int32_t value) const;
    bool HasConnection(Point2D connection) const;
    bool HasConnectionUnrotated(Point2D connection) const;
    /// Adds a side to stored layer `layerNumber` (creating layers up to it).
    void AddConnection(int32_t layerNumber, Point2D connection);
    void SetDistance(int32_t distance);
    /// Every working layer carries a colour (true without layers).
    bool IsEnergized() const;
    void ClearRecursiveCheck(bool rotated = true);
    /// The current rotation shows the solution, allowing for the tile's symmetry.
    bool IsProperlyRotated() const;

protected:
    /// The base energy walk (also used by sources to start their walk).
    bool BaseEnergize(int32_t value, Point2D connection, const std::vector<int32_t>& conflictedValues);
    /// Layer index selected by `connection` among `layers`, -1 when none.
    static int SelectLayer(const std::vector<ConnectionLayer>& layers, Point2D connection);
    void ApplyRotation();

    std::vector<ConnectionLayer> rotatedConnectionLayers_;
    std::vector<ConnectionLayer> connectionLayers_;
    LevelModel* levelModel_;
};

/// A tile that emits its colour; energy never enters it.
class SourceTileModel : public TileModel {
public:
    SourceTileModel(int32_t id, Point2D position, int32_t rotation,
                    std::vector<ConnectionLayer> connectionLayers, LevelModel* levelModel);

    bool RecursivlyEnergize(int32_t value, Point2D connection,
                            const std::vector<int32_t>& conflictedValues) override;
    /// Starts the energy walk of this source.
    void RecursivlyEnergize();
    /// Clears only the visit marks: a source keeps its colour.
    void Deenergize() override;
};

/// A tile that relays its colour to every other wireless tile of the level.
class WifiTileModel : public TileModel {
public:
    WifiTileModel(int32_t id, Point2D position, int32_t rotation,
                  std::vector<ConnectionLayer> connectionLayers, LevelModel* levelModel);

    bool RecursivlyEnergize(int32_t value, Point2D connection,
                            const std::vector<int32_t>& conflictedValues) override;
    bool RecursivlyCountDistance(int32_t distance, Point2D connection) override;
    bool RecursivlyCalculateTileOrder(Point2D connection, std::vector<int32_t>& tileOrder) override;
};

}  // namespace vora
