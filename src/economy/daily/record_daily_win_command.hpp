#pragma once
// GameplaySolvedSignal -> books the win of a puzzle of the day at its winning move (the prize with
// its record in one step, see DailyPuzzleModel::RecordWin). Other levels pass by.
#include "economy/daily/daily_puzzle_model.hpp"
#include "economy/daily/daily_puzzle_signals.hpp"
#include "framework/core/vora_command.hpp"
#include "gameplay/flow/gameplay_win_data.hpp"
#include "progression/packs/daily_level_id.hpp"

namespace vora {

class RecordDailyWinCommand : public VoraCommand {
public:
    GameplayWinData winData;
    DailyPuzzleModel* dailyPuzzleModel = nullptr;
    DailyPuzzleWonSignal* dailyPuzzleWon = nullptr;
    VORA_INJECT(winData, dailyPuzzleModel, dailyPuzzleWon)

    void Execute() override {
        const auto date = DateOfDailyLevel(Tuple<int, int>(winData.packID(), winData.levelID()));
        if (!date) return;
        const int paid = dailyPuzzleModel->RecordWin(*date);
        dailyPuzzleWon->Dispatch(paid);
    }
};

}  // namespace vora
