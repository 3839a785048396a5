#include "economy/result/try_claim_level_reward_command.hpp"

#include "economy/result/result_window.hpp"
#include "framework/utils/frame_routine_runner.hpp"

namespace vora {

void TryClaimLevelRewardCommand::Execute() {
    const auto* result = dynamic_cast<const ResultWindow*>(window);
    if (!result) return;
    const GameplayWinData& win = result->WinData();
    const int newlyClaimed = levelPacksModel->SetLevelRewardClaimed(win.packID(), win.levelID(), win.stars());
    amount_ = newlyClaimed * starRewardRate->StarRewardAmount();
    if (amount_ <= 0) return;
    Retain();
    if (!FrameRoutineRunner::Run(PayLater(this))) {
        // Quitting: pay now rather than lose stars already marked as paid.
        economyModel->AddCurrency(amount_);
        Release();
    }
}

Routine TryClaimLevelRewardCommand::PayLater(TryClaimLevelRewardCommand* command) {
    co_await WaitForSeconds(kPayDelay);
    command->economyModel->AddCurrency(command->amount_);
    command->Release();
}

}  // namespace vora
