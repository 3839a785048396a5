#pragma once
// Pays the currency of a shown result window: the level's paid-out stars are raised to the win's
// stars and the coins for the increase are added, both stored at once in one store transaction
// (a process killed at any moment keeps both or neither). The counters hear of the coins a second
// later, when the window's counter can show them counting up. The amount always equals the one
// the window shows, since both come from the same saved value.
#include "economy/currency/economy_model.hpp"
#include "economy/result/star_reward_rate.hpp"
#include "engine/runtime/routine.hpp"
#include "framework/core/vora_command.hpp"
#include "progression/packs/level_packs_model.hpp"
#include "ui/windows/window.hpp"

namespace vora {

/// Bound to WindowShownSignal; does nothing for windows other than the result window.
class TryClaimLevelRewardCommand : public VoraCommand {
public:
    /// Seconds between the stored payment and the counters' count-up.
    static constexpr float kPayDelay = 1.0f;

    Window* window = nullptr;
    LevelPacksModel* levelPacksModel = nullptr;
    EconomyModel* economyModel = nullptr;
    IStarRewardRate* starRewardRate = nullptr;
    VORA_INJECT(window, levelPacksModel, economyModel, starRewardRate)

    void Execute() override;

private:
    static Routine ShowLater(TryClaimLevelRewardCommand* command);

    int amount_ = 0;
};

}  // namespace vora
