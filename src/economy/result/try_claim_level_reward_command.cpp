#include "economy/result/try_claim_level_reward_command.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "economy/result/result_window.hpp"
#include "framework/utils/frame_routine_runner.hpp"

namespace vora {

void TryClaimLevelRewardCommand::Execute() {
    const auto* result = dynamic_cast<const ResultWindow*>(window);
    if (!result) return;
    const GameplayWinData& win = result->WinData();
    const int64_t rate = starRewardRate->StarRewardAmount();
    int stored = 0;
    // The claim and the coins it pays reach the store in one write; only the counter waits.
    const int newlyClaimed =
        levelPacksModel->ClaimLevelReward(win.packID(), win.levelID(), win.stars(), [&](int grown) {
            const int64_t amount = std::min<int64_t>(grown * rate, std::numeric_limits<int>::max());
            stored = economyModel->StoreCurrency(static_cast<int>(amount));
        });
    amount_ = newlyClaimed > 0 ? stored : 0;
    if (amount_ <= 0) return;
    Retain();
    if (!FrameRoutineRunner::Run(ShowLater(this))) {
        // Quitting: nothing will count up; the coins are stored already.
        economyModel->ShowCurrencyChange(amount_);
        Release();
    }
}

Routine TryClaimLevelRewardCommand::ShowLater(TryClaimLevelRewardCommand* command) {
    co_await WaitForSeconds(kPayDelay);
    command->economyModel->ShowCurrencyChange(command->amount_);
    command->Release();
}

}  // namespace vora
