#pragma once
// GameplaySolvedSignal -> stores the won level with its stars at once, at the winning move.
#include "framework/core/vora_command.hpp"
#include "gameplay/flow/gameplay_win_data.hpp"
#include "progression/packs/daily_level_id.hpp"
#include "progression/packs/level_packs_model.hpp"

namespace vora {

/// Saves the won level as completed (which may unlock the next pack).
class SaveLevelCompletedCommand : public VoraCommand {
public:
    GameplayWinData gameplayWinData;
    LevelPacksModel* levelPacksModel = nullptr;
    VORA_INJECT(gameplayWinData, levelPacksModel)

    void Execute() override {
        // The puzzle of the day keeps its own record (its prize and streak), none in the packs'.
        if (IsDailyLevel(Tuple<int, int>(gameplayWinData.packID(), gameplayWinData.levelID()))) return;
        levelPacksModel->SetLevelCompleted(gameplayWinData.packID(), gameplayWinData.levelID(),
                                           gameplayWinData.stars());
    }
};

}  // namespace vora
