#pragma once
// The pack economy: per pack, whether finishing the previous pack unlocks it, its price for an
// early unlock and what its completion pays; and the currency a newly earned star pays.
#include <string>
#include <vector>

#include "economy/result/star_reward_rate.hpp"
#include "engine/di/injector.hpp"
#include "progression/packs/pack_unlock_policy.hpp"
#include "services/config/abstract_config.hpp"

namespace vora {

/// The economy entry of one pack.
struct LevelPackEconomyData {
    /// Currency price of unlocking the pack early.
    int price = 0;
    /// Currency paid when the pack is completed.
    int reward = 0;
    /// Completing the previous pack unlocks this one.
    bool unlockWithProgression = true;

    LevelPackEconomyData() = default;
    LevelPackEconomyData(int reward, int price, bool unlockWithProgression = true)
        : price(price), reward(reward), unlockWithProgression(unlockWithProgression) {}

    VORA_JSON(LevelPackEconomyData, price, reward, unlockWithProgression)
};

/// Prices, rewards and unlock flags of the packs, by pack id.
class LevelPackEconomyConfig : public AbstractConfig {
public:
    /// One entry per pack id, in pack order.
    std::vector<LevelPackEconomyData> levelPackDatas;
    /// Currency paid per newly earned star.
    int starRewardAmount = 0;

    /// The entry of `packID`; for an id outside the list a free, rewardless pack that unlocks with
    /// progression.
    LevelPackEconomyData GetData(int packID) const;
    /// Prices, rewards and the star amount are never negative.
    std::string CheckValues() const override;

    VORA_CONFIG(LevelPackEconomyConfig, levelPackDatas, starRewardAmount)
};

/// Which packs progression unlocks, from the pack economy.
class EconomyPackUnlockPolicy final : public IPackUnlockPolicy {
public:
    LevelPackEconomyConfig* config = nullptr;
    VORA_INJECT(config)

    bool UnlocksWithProgression(int packID) const override {
        return !config || config->GetData(packID).unlockWithProgression;
    }
};

/// The currency per newly earned star, from the pack economy.
class EconomyStarRewardRate final : public IStarRewardRate {
public:
    LevelPackEconomyConfig* config = nullptr;
    VORA_INJECT(config)

    int StarRewardAmount() const override { return config ? config->starRewardAmount : 0; }
};

}  // namespace vora
