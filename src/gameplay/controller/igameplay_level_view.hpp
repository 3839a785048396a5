#pragma once
// What the gameplay controller needs of the level view: building it, animating moves, the win
// and hints, and hearing touches and conflicts.
#include <memory>

#include "engine/core/event.hpp"
#include "puzzle/gameplay_model.hpp"

namespace vora {

class SceneManager;

/// The level view as the controller drives it.
class IGameplayLevelView {
public:
    virtual ~IGameplayLevelView() = default;

    /// A tile was touched: its id.
    Event<int> TileViewInputOccured;
    /// A tile was right-clicked (turn back) or middle-clicked (lock): its id.
    Event<int> TileTurnBackOccured;
    Event<int> TileLockOccured;
    /// A conflict episode started, and ended.
    Event<> Conflicted;
    Event<> ConflictEnded;

    virtual void Initialize(LevelModel& levelModel) = 0;
    virtual void PreparePlayerMoveAnimation(const GameplayTileData& data) = 0;
    virtual void AddWinAnimation(const GameplayTileData& winData) = 0;
    virtual void AnimatePlayerMove() = 0;
    virtual void AnimateHints() = 0;
    virtual void DisableHints() = 0;
    /// Shows or hides the lock mark of tile `id`.
    virtual void ShowLock(int /*id*/, bool /*locked*/) {}
};

/// The scene's level view made through the level view factory, seen through IGameplayLevelView.
std::unique_ptr<IGameplayLevelView> CreateSceneLevelView(SceneManager& scenes, const LevelModel& levelModel);

}  // namespace vora
