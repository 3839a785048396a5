/*
 * Decides what follows a won level. A daily level leads back to the level-packs tab, and most
 * others go straight to the next level. The last level of a pack takes two executions: the first,
 * with the reward unclaimed, runs PackReward; a later one, after the claim, runs PackCompleted and
 * then moves on. The static wasAnimating_ flag links the two, since they may come from different
 * command objects.
 */
#include "gameplay/flow/continue_gameplay_command.hpp"

#include "framework/core/action_extensions.hpp"
#include "framework/utils/frame_routine_runner.hpp"
#include "framework/utils/pending_work.hpp"
#include "gameplay/flow/vora_api.hpp"
#include "progression/packs/daily_level_id.hpp"
#include "ui/utils/vora_input.hpp"

namespace vora {

void ContinueGameplayCommand::Execute() {
    const Tuple<int, int> level = VoraApi::currentLevel;
    // The puzzle of the day has no next level: the player goes back to the list it was chosen from.
    if (IsDailyLevel(level)) {
        ActionExtensions::Dispatch(hooks->ShowLevelPacksTab);
        return;
    }
    if (levelPacksModel->IsLevelLastInPack(level)) {
        if (!levelPacksModel->IsRewardClaimed(level.first())) {
            Retain();
            // The routine uses the command after its waits and releases it at its end; when it
            // could not be started, the Retain is undone here instead.
            if (!FrameRoutineRunner::Run(PackReward(this))) Release();
            return;
        }
        if (wasAnimating_) {
            Retain();
            if (!FrameRoutineRunner::Run(PackCompleted(this))) Release();
            return;
        }
    }
    TryLoadNextLevel();
}

Routine ContinueGameplayCommand::PackReward(ContinueGameplayCommand* command) {
    // Lives in the coroutine's frame, so it spans the wait and ends with the routine.
    PendingWork::Scope pending;
    VoraInput::SetEnabled(false);
    wasAnimating_ = true;
    ActionExtensions::Dispatch(command->hooks->ShowLevelPacksTab);
    co_await WaitForSeconds(kRewardDelay);
    VoraInput::SetEnabled(true);
    ActionExtensions::Dispatch(command->hooks->ShowLevelPackReward, VoraApi::currentLevel.first());
    command->Release();
}

Routine ContinueGameplayCommand::PackCompleted(ContinueGameplayCommand* command) {
    PendingWork::Scope pending;
    VoraInput::SetEnabled(false);
    co_await WaitForSeconds(kCompletedDelay);
    if (command->setLevelPackInfoRefreshPause) command->setLevelPackInfoRefreshPause->Dispatch(false);
    ActionExtensions::Dispatch(command->hooks->PlayPackCompleted);
    co_await WaitForSeconds(kCompletedFeedbackDelay);
    VoraInput::SetEnabled(true);
    // Cleared before moving on, so that finishing this level again goes directly to the next one.
    wasAnimating_ = false;
    command->TryLoadNextLevel();
    command->Release();
}

void ContinueGameplayCommand::TryLoadNextLevel() {
    if (gameplayModel->LoadNextLevel()) return;
    const LevelPacksConfig* config = levelPacksModel->levelPacksConfig;
    const Tuple<int, int> level = VoraApi::currentLevel;
    bool lastOfGame = false;
    if (config && config->NumPacks() > 0) {
        // With 3 packs and 20 levels in the last, the game ends at (2, 19) and only the tab is
        // shown. A failure at (0, 19) first opens the locked window for pack 1.
        const int lastPack = config->NumPacks() - 1;
        lastOfGame = level == Tuple<int, int>(lastPack, config->NumLevels(lastPack) - 1);
    }
    if (!lastOfGame) ActionExtensions::Dispatch(hooks->ShowLevelPackLocked, level.first() + 1);
    ActionExtensions::Dispatch(hooks->ShowLevelPacksTab);
}

}  // namespace vora
