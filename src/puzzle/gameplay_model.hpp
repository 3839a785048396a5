#pragma once
// The rule engine of one played level: moves, energy, stars and victory.
#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/event.hpp"
#include "puzzle/level_model.hpp"

namespace vora {

/// Tiles grouped by walk distance: entry d lists a tile once per working layer at distance d.
struct GameplayTileData {
    std::vector<std::vector<TileModel*>> tiles;
};

/// The way a move turns its tile.
enum class TurnDirection { Clockwise, Anticlockwise };

/// One step of the player's history: a quarter turn of a tile, or a lock put on or taken off it.
struct GameplayStep {
    enum class Kind { Turn, Lock };
    Kind kind = Kind::Turn;
    int32_t id = 0;
    TurnDirection direction = TurnDirection::Clockwise;
    bool operator==(const GameplayStep&) const = default;
};

/// Energy propagation, scoring and victory for one level.
class GameplayModel {
public:
    explicit GameplayModel(LevelModel* levelModel);

    /// Called after every accepted move with the tiles grouped by distance.
    Event<const GameplayTileData&> MoveCompleted;
    /// Called when the number of lit stars changes.
    Event<> PointsChanged;
    /// Called with the tile id when a lock is put on or taken off a tile.
    Event<int32_t> LockChanged;
    /// Called when what Undo or Redo would do changes.
    Event<> HistoryChanged;

    LevelModel* levelModel() const { return levelModel_; }
    bool gameplayWon() const { return gameplayWon_; }
    /// (lit stars, star tiles); absent until the first points calculation.
    const std::optional<std::pair<int32_t, int32_t>>& Points() const { return points_; }
    const GameplayTileData& gameplayTileData() const { return gameplayTileData_; }

    /// Bakes the hint order, energises and counts points.
    void Initialize();
    /// One move: turns tile `id` a quarter turn (clockwise unless told) and recomputes everything.
    /// A locked tile, an unknown id and a won level take no move; false then. A move clears redo.
    bool HandlePlayerInput(int32_t id, TurnDirection direction = TurnDirection::Clockwise);

    /// Puts a lock on tile `id` or takes it off; a step of the history like a turn. False once the
    /// level is won or for an unknown id. Locks only stop moves: energy and hints ignore them.
    bool ToggleLock(int32_t id);
    bool IsLocked(int32_t id) const { return lockedTiles_.count(id) != 0; }
    const std::set<int32_t>& lockedTiles() const { return lockedTiles_; }
    /// Puts back the locks of a level in progress (unknown ids are dropped); no history step.
    void RestoreLocks(const std::set<int32_t>& ids);

    /// Undo takes back the last turn or lock; redo does it again. A won level takes neither.
    bool CanUndo() const { return !gameplayWon_ && !undo_.empty(); }
    bool CanRedo() const { return !gameplayWon_ && !redo_.empty(); }
    bool Undo();
    bool Redo();
    size_t UndoDepth() const { return undo_.size(); }

    /// Destinations with every working layer lit, and all destinations ("3/5").
    int32_t LitDestinations() const;
    int32_t DestinationCount() const { return static_cast<int32_t>(levelModel_->destinationTiles().size()); }
    /// Recounts distances from the sources (for the win animation).
    const GameplayTileData& GetSourceToDestinationData();
    /// Every destination has every working layer lit.
    bool CheckVictoryConditions() const;
    void ClearResursiveCheck(bool rotated = true) { levelModel_->ClearRecursiveCheck(rotated); }

    void Energize();
    void CalculatePoints();
    void CheckAndBakeTileOrder();

private:
    /// Turns and recomputes without asking about locks or history.
    void Turn(TileModel& tile, TurnDirection direction);
    /// Applies `step` (a turn, or a lock toggle); `reverse` takes it back.
    void Apply(const GameplayStep& step, bool reverse);
    void SetLock(int32_t id, bool locked);
    void CountDistance(TileModel& tile);
    void BuildGameplayTileData();
    void SetAllDistances(int32_t distance);

    LevelModel* levelModel_;
    std::vector<ConnectionLayer> tileConnectionLayers_;
    GameplayTileData gameplayTileData_;
    bool gameplayWon_ = false;
    std::optional<std::pair<int32_t, int32_t>> points_;
    std::set<int32_t> lockedTiles_;
    std::vector<GameplayStep> undo_;
    std::vector<GameplayStep> redo_;
};

}  // namespace vora
