#pragma once
// The rule engine of one played level: moves, energy, stars and victory.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/event.hpp"
#include "puzzle/level_model.hpp"

namespace vora {

/// Tiles grouped by walk distance: entry d lists a tile once per working layer at distance d.
struct GameplayTileData {
    std::vector<std::vector<TileModel*>> tiles;
};

/// Energy propagation, scoring and victory for one level.
class GameplayModel {
public:
    explicit GameplayModel(LevelModel* levelModel);

    /// Called after every accepted move with the tiles grouped by distance.
    Event<const GameplayTileData&> MoveCompleted;
    /// Called when the number of lit stars changes.
    Event<> PointsChanged;

    LevelModel* levelModel() const { return levelModel_; }
    bool gameplayWon() const { return gameplayWon_; }
    /// (lit stars, star tiles); absent until the first points calculation.
    const std::optional<std::pair<int32_t, int32_t>>& Points() const { return points_; }
    const GameplayTileData& gameplayTileData() const { return gameplayTileData_; }

    /// Bakes the hint order, energises and counts points.
    void Initialize();
    /// One move: turns tile `id` a quarter turn clockwise and recomputes everything.
    void HandlePlayerInput(int32_t id);
    /// Recounts distances from the sources (for the win animation).
    const GameplayTileData& GetSourceToDestinationData();
    /// Every destination has every working layer lit.
    bool CheckVictoryConditions() const;
    void ClearResursiveCheck(bool rotated = true) { levelModel_->ClearRecursiveCheck(rotated); }

    void Energize();
    void CalculatePoints();
    void CheckAndBakeTileOrder();

private:
    void CountDistance(TileModel& tile);
    void BuildGameplayTileData();
    void SetAllDistances(int32_t distance);

    LevelModel* levelModel_;
    std::vector<ConnectionLayer> tileConnectionLayers_;
    GameplayTileData gameplayTileData_;
    bool gameplayWon_ = false;
    std::optional<std::pair<int32_t, int32_t>> points_;
};

}  // namespace vora
