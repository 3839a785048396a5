/*
 * Turns a win into what the result window displays, combining the reward still due with the spin
 * model's offer, and stores the win on the window before initializing it.
 */
#include "economy/result/result_window_constructor.hpp"

#include <algorithm>

#include "progression/packs/daily_level_id.hpp"
#include "progression/packs/level_utils.hpp"

namespace vora {

int ResultWindowConstructor::RewardFor(LevelPacksModel& model, const IStarRewardRate& rate,
                                       const GameplayWinData& winData) {
    // The puzzle of the day pays its own prize at the winning move, not the stars' reward.
    if (IsDailyLevel(Tuple<int, int>(winData.packID(), winData.levelID()))) return 0;
    const int claimed = model.GetLevelRewardClaimed(winData.packID(), winData.levelID());
    // Only stars above the claimed count pay: 3 stars with 1 claimed give twice the rate. The
    // clamp makes a replay with fewer stars yield 0, not a negative amount.
    return std::max(0, winData.stars() - claimed) * rate.StarRewardAmount();
}

void ResultWindowConstructor::Construct(ResultWindow& window) {
    const int reward = RewardFor(*levelPacksModel, *starRewardRate, winData);
    const bool isSpinAvailable = spinModel->IsLevelSpinAvailable();
    const bool isSpinFree = spinModel->IsLevelSpinFree();
    window.SetWinData(winData);
    window.Initialize(LevelUtils::GetLevelName(winData.packID(), winData.levelID()), winData.stars(),
                      winData.totalStars(), reward, isSpinAvailable, isSpinFree);
}

}  // namespace vora
