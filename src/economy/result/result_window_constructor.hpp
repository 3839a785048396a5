#pragma once
// Fills a result window for one win: the stars, the level's name, the spin offer and the currency
// the stars earned beyond those already paid.
#include "economy/result/result_window.hpp"
#include "economy/result/star_reward_rate.hpp"
#include "economy/spin/spin_model.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "progression/packs/level_packs_model.hpp"
#include "ui/windows/iwindow_constructor.hpp"

namespace vora {

/// Fills a ResultWindow from a win.
class ResultWindowConstructor : public IWindowConstructor<ResultWindow> {
public:
    ResultWindowConstructor() = default;
    explicit ResultWindowConstructor(const GameplayWinData& winData) : winData(winData) {}

    GameplayWinData winData;
    LevelPacksModel* levelPacksModel = nullptr;
    IStarRewardRate* starRewardRate = nullptr;
    SpinModel* spinModel = nullptr;
    VORA_INJECT(levelPacksModel, starRewardRate, spinModel)

    /// Currency for the stars of `winData` not yet paid out.
    static int RewardFor(LevelPacksModel& model, const IStarRewardRate& rate, const GameplayWinData& winData);

    void Construct(ResultWindow& window) override;
};

}  // namespace vora
