/*
 * Plays one level: turns or locks tiles on request, spreads energy from the sources, then works
 * out lit stars, distances and victory from the result. Every rotation, whether played, undone or
 * redone, goes through Turn, which recomputes the whole grid before it reports the move. Colours
 * and distances live in the tiles' working layers, while the history stacks, the lock set and the
 * won flag live here. Initialize has to run before the first move so that the hint order and the
 * starting energy exist.
 */
#include "puzzle/gameplay_model.hpp"

#include <algorithm>

#include "engine/core/error.hpp"

namespace vora {

// The pointer is kept but never deleted here, so the level has to outlive this object.
GameplayModel::GameplayModel(LevelModel* levelModel) : levelModel_(levelModel) {}

void GameplayModel::Initialize() {
    CheckAndBakeTileOrder();
    Energize();
    CalculatePoints();
}

void GameplayModel::Energize() {
    // Baking leaves the stored layers' flags set and a rotation copies them into the working
    // layers, so they are cleared before a new spread.
    levelModel_->ClearRecursiveCheck(true);
    // Sources keep their colour while other tiles drop to 0; energy left from the previous
    // position would otherwise look like a second colour and cause conflicts.
    levelModel_->ForEachTile([](TileModel& t) { t.Deenergize(); });
    const auto& sources = levelModel_->sourceTiles();
    for (size_t i = 0; i < sources.size(); ++i) sources[i]->RecursivlyEnergize();
}

void GameplayModel::CalculatePoints() {
    const int32_t total = static_cast<int32_t>(levelModel_->starTiles().size());
    // Starting from 0 lit means PointsChanged stays silent on the first call unless a star is
    // already lit.
    if (!points_) points_ = std::make_pair(0, total);
    int32_t lit = 0;
    levelModel_->ForEachTile([&](const TileModel& t) {
        if (t.tileType == TileType::Star && t.IsEnergized()) ++lit;
    });
    if (lit != points_->first) {
        points_ = std::make_pair(lit, total);
        PointsChanged.Dispatch();
    }
}

void GameplayModel::CheckAndBakeTileOrder() {
    auto& order = levelModel_->tileIDOrder();
    // An order as long as the tile count is taken as complete and kept; a shorter one is baked
    // again.
    if (levelModel_->TileCount() == order.size()) return;
    levelModel_->ClearRecursiveCheck(false);
    order.clear();
    const auto& sources = levelModel_->sourceTiles();
    for (size_t i = 0; i < sources.size(); ++i)
        sources[i]->RecursivlyCalculateTileOrder(Point2D::zero, order);
    if (order.empty())
        throw GeneralError("Cannot bake the tile order of a level without a reachable source!");
    const TileModel* last = levelModel_->GetTile(order.back());
    if (last && last->tileType == TileType::Destination) return;
    size_t pick = 0;
    // Moves the last destination to the end of the order: ids 3, 7, 5 with only 7 a destination
    // become 3, 5, 7.
    for (size_t i = order.size(); i-- > 0;) {
        const TileModel* t = levelModel_->GetTile(order[i]);
        if (t && t->tileType == TileType::Destination) {
            pick = i;
            break;
        }
    }
    const int32_t id = order[pick];
    order.erase(order.begin() + static_cast<std::ptrdiff_t>(pick));
    order.push_back(id);
}

void GameplayModel::SetAllDistances(int32_t distance) {
    levelModel_->ForEachTile([distance](TileModel& t) { t.SetDistance(distance); });
}

bool GameplayModel::HandlePlayerInput(int32_t id, TurnDirection direction) {
    if (gameplayWon_ || IsLocked(id)) return false;
    TileModel* tile = levelModel_->GetTile(id);
    if (!tile) return false;  // outside the contract: views only pass ids of existing tiles
    undo_.push_back({GameplayStep::Kind::Turn, id, direction});
    redo_.clear();
    Turn(*tile, direction);
    // Sent after Turn, so listeners already find CanUndo false when this move has won the level.
    HistoryChanged.Dispatch();
    return true;
}

void GameplayModel::Turn(TileModel& tile, TurnDirection direction) {
    // Copies the sides as they were before the turn. CountDistance appends the new ones, so the
    // walk sets out towards the neighbours just cut off as well as those just joined.
    tileConnectionLayers_.assign(tile.rotatedConnectionLayers().begin(),
                                 tile.rotatedConnectionLayers().end());
    if (direction == TurnDirection::Clockwise)
        tile.Rotate();
    else
        tile.RotateBack();
    // Rotating overwrites the tile's working values and distances with the stored ones, so this
    // reset and Energize both have to follow it.
    SetAllDistances(-1);
    CountDistance(tile);
    Energize();
    BuildGameplayTileData();
    // PointsChanged can fire here, before gameplayWon_ is updated; MoveCompleted waits until
    // everything is.
    CalculatePoints();
    if (CheckVictoryConditions()) gameplayWon_ = true;
    MoveCompleted.Dispatch(gameplayTileData_);
}

bool GameplayModel::ToggleLock(int32_t id) {
    if (gameplayWon_ || !levelModel_->GetTile(id)) return false;
    // The direction only fills the field; Apply does not read it for a lock step.
    undo_.push_back({GameplayStep::Kind::Lock, id, TurnDirection::Clockwise});
    redo_.clear();
    SetLock(id, !IsLocked(id));
    HistoryChanged.Dispatch();
    return true;
}

void GameplayModel::SetLock(int32_t id, bool locked) {
    if (locked == IsLocked(id)) return;
    if (locked)
        lockedTiles_.insert(id);
    else
        lockedTiles_.erase(id);
    LockChanged.Dispatch(id);
}

void GameplayModel::RestoreLocks(const std::set<int32_t>& ids) {
    for (int32_t id : ids)
        if (levelModel_->GetTile(id)) SetLock(id, true);
}

void GameplayModel::Apply(const GameplayStep& step, bool reverse) {
    TileModel* tile = levelModel_->GetTile(step.id);
    if (!tile) return;
    if (step.kind == GameplayStep::Kind::Lock) {
        // A toggle is its own inverse, so undo and redo of a lock take the same path.
        SetLock(step.id, !IsLocked(step.id));
        return;
    }
    // Undoing flips the turn: a clockwise step with reverse set gives true != true, which is
    // false, so the tile turns anticlockwise.
    const bool clockwise = (step.direction == TurnDirection::Clockwise) != reverse;
    // Going through HandlePlayerInput instead would record a new step and clear redo_.
    Turn(*tile, clockwise ? TurnDirection::Clockwise : TurnDirection::Anticlockwise);
}

bool GameplayModel::Undo() {
    if (!CanUndo()) return false;
    // A copy, because pop_back would leave a reference dangling.
    const GameplayStep step = undo_.back();
    undo_.pop_back();
    redo_.push_back(step);
    Apply(step, true);
    HistoryChanged.Dispatch();
    return true;
}

bool GameplayModel::Redo() {
    if (!CanRedo()) return false;
    const GameplayStep step = redo_.back();
    redo_.pop_back();
    undo_.push_back(step);
    Apply(step, false);
    HistoryChanged.Dispatch();
    return true;
}

int32_t GameplayModel::LitDestinations() const {
    int32_t lit = 0;
    for (const TileModel* d : levelModel_->destinationTiles()) {
        bool all = true;
        for (const auto& layer : d->rotatedConnectionLayers())
            if (layer.value <= 0) all = false;
        if (all) ++lit;
    }
    return lit;
}

// Expects distances reset to -1 beforehand. The tile itself gets 0, which stops any walk that
// leads back to it.
void GameplayModel::CountDistance(TileModel& tile) {
    const auto& current = tile.rotatedConnectionLayers();
    tileConnectionLayers_.insert(tileConnectionLayers_.end(), current.begin(), current.end());
    tile.SetDistance(0);
    if (tile.tileType == TileType::Wifi) {
        const auto& wifi = levelModel_->wifiTiles();
        for (size_t i = 0; i < wifi.size(); ++i) wifi[i]->RecursivlyCountDistance(1, Point2D::zero);
    }
    for (size_t l = 0; l < tileConnectionLayers_.size(); ++l) {
        const auto& sides = tileConnectionLayers_[l].connections;
        for (size_t s = 0; s < sides.size(); ++s) {
            const Point2D side = sides[s];
            // A straight N-S tile just turned has N and S from before and E and W from now, so up
            // to four neighbours start at distance 1.
            TileModel* neighbour = levelModel_->GetTileByPositionAndConnection(tile.position, side);
            if (neighbour && neighbour->HasConnection(side.Opposite()))
                neighbour->RecursivlyCountDistance(1, side.Opposite());
        }
    }
}

const GameplayTileData& GameplayModel::GetSourceToDestinationData() {
    SetAllDistances(-1);
    const auto& sources = levelModel_->sourceTiles();
    for (size_t i = 0; i < sources.size(); ++i) {
        // Leftover sides of the previous source would be tried from this one's position. Distances
        // are not reset between sources, so a layer keeps its shortest walk from any of them.
        tileConnectionLayers_.clear();
        CountDistance(*sources[i]);
    }
    BuildGameplayTileData();
    return gameplayTileData_;
}

void GameplayModel::BuildGameplayTileData() {
    int32_t m = -1;
    levelModel_->ForEachTile([&](const TileModel& t) {
        for (const auto& layer : t.rotatedConnectionLayers()) m = std::max(m, layer.distance);
    });
    // Reuse the inner lists' storage; the content is rebuilt from scratch.
    auto& tiles = gameplayTileData_.tiles;
    for (auto& list : tiles) list.clear();
    // A largest distance of 3 needs lists 0 to 3; when nothing was reached, m is -1 and no list
    // remains.
    tiles.resize(static_cast<size_t>(m) + 1);
    levelModel_->ForEachTile([&](TileModel& t) {
        for (const auto& layer : t.rotatedConnectionLayers())
            if (layer.distance >= 0) tiles[static_cast<size_t>(layer.distance)].push_back(&t);
    });
}

bool GameplayModel::CheckVictoryConditions() const {
    for (const TileModel* d : levelModel_->destinationTiles())
        for (const auto& layer : d->rotatedConnectionLayers())
            if (layer.value <= 0) return false;
    return true;
}

}  // namespace vora
