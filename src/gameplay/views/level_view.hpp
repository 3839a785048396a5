#pragma once
// The view of one level: one tile view per tile, and the animations of what the puzzle model
// reports (a move's rotation, de-energizing, energizing by distance, conflicts and hints, the win)
// built as trees of animation sequences and run by the scene's animation sequencer.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/runtime/behaviour.hpp"
#include "engine/scene/transform.hpp"
#include "gameplay/views/color_config.hpp"
#include "gameplay/views/tile_view.hpp"
#include "puzzle/gameplay_model.hpp"
#include "ui/utils/animation_sequencer.hpp"

namespace vora {

/// Draws and animates one level.
class LevelView : public Behaviour {
public:
    std::map<int, TileView*> tiles;

    /// A tile was touched: its id.
    Event<int> TileViewInputOccured;
    /// A tile was right-clicked (turn back) or middle-clicked (lock): its id.
    Event<int> TileTurnBackOccured;
    Event<int> TileLockOccured;
    /// A conflict episode started (once per episode).
    Event<> Conflicted;
    /// The conflict episode ended.
    Event<> ConflictEnded;

    LevelModel* levelModel = nullptr;
    Transform* transform = nullptr;
    const ColorConfig* colorConfig = nullptr;
    AnimationSequencer* sequencer = nullptr;
    std::shared_ptr<AnimationSequence> rootSequence;
    TileView* hintTile = nullptr;
    bool conflict = false;
    bool previousConflict = false;
    bool reportConflict = false;

    /// Creates the tile views and shows the starting state at once.
    void Initialize(LevelModel& levelModel);
    /// Builds the animation of a move from its distance data; with `winData`, the win follows.
    void PreparePlayerMoveAnimation(const GameplayTileData& gameplayTileData,
                                    const GameplayTileData* winData = nullptr);
    /// Appends the win animation along the distances from the sources.
    void AddWinAnimation(const GameplayTileData& winData);
    /// Hands the prepared move to the sequencer.
    void AnimatePlayerMove();
    /// A sequence pulsing the first tile of the solution order that is not properly rotated, or none
    /// when there is no such tile or it already pulses.
    std::shared_ptr<AnimationSequence> PrepareHintAnimation();
    void AnimateHints();
    void DisableHints();
    /// Shows or hides tile `id`'s lock mark.
    void ShowLock(int id, bool locked);
    /// The conflict scan: starts or stops the pulse of every layer by its current value.
    std::shared_ptr<AnimationSequence> EnergizeConflicted();
    /// The win flash along `winData`; plays the win sound now.
    std::shared_ptr<AnimationSequence> AnimateWin(const GameplayTileData& winData);

protected:
    void Awake() override;

private:
    TileView* ViewOf(int id) const;
    std::shared_ptr<AnimationSequence> EnergizePass(const GameplayTileData& data,
                                                    AnimationSequence* deenergizeGroup, bool win);
    void OnTileConflicted();
    AnimationSequencer* Sequencer();

    std::vector<Connection> subscriptions_;
};

}  // namespace vora
