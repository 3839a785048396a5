#pragma once
// ContinueGameplaySignal -> the next level, or first the pack-reward and pack-completed
// sequences after the last level of a pack, or the level-packs tab when no level follows.
#include "engine/runtime/routine.hpp"
#include "framework/core/vora_command.hpp"
#include "gameplay/flow/gameplay_flow_hooks.hpp"
#include "gameplay/flow/gameplay_model.hpp"
#include "progression/packs/level_packs_model.hpp"
#include "progression/packs/level_packs_signals.hpp"

namespace vora {

/// Moves on after a win.
class ContinueGameplayCommand : public VoraCommand {
public:
    /// Seconds on the level-packs tab before the pack reward opens.
    static constexpr double kRewardDelay = 0.5;
    /// Seconds before the pack-completed feedback, and after it until the next level loads.
    static constexpr double kCompletedDelay = 0.7;
    static constexpr double kCompletedFeedbackDelay = 0.5;

    framework::GameplayModel* gameplayModel = nullptr;
    LevelPacksModel* levelPacksModel = nullptr;
    GameplayFlowHooks* hooks = nullptr;
    SetLevelPackInfoRefreshPauseSignal* setLevelPackInfoRefreshPause = nullptr;
    VORA_INJECT(gameplayModel, levelPacksModel, hooks, setLevelPackInfoRefreshPause)

    void Execute() override;

    /// True from the pack-reward sequence until the pack-completed sequence ends.
    static bool WasAnimating() { return wasAnimating_; }
    /// Clears the shared flag (tests).
    static void ResetAnimating() { wasAnimating_ = false; }

private:
    static Routine PackReward(ContinueGameplayCommand* command);
    static Routine PackCompleted(ContinueGameplayCommand* command);
    void TryLoadNextLevel();

    static inline bool wasAnimating_ = false;
};

}  // namespace vora
