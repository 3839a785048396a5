/*
 * Gives out pack entries by id and checks the configured amounts for values below 0.
 */
#include "economy/packs/level_pack_economy_config.hpp"

#include <cstddef>

namespace vora {

LevelPackEconomyData LevelPackEconomyConfig::GetData(int packID) const {
    // With 3 entries, ids 0 to 2 are listed; -1 and 3 get price 0, reward 0 and unlocking with
    // progression.
    if (packID < 0 || static_cast<std::size_t>(packID) >= levelPackDatas.size()) return {};
    return levelPackDatas[static_cast<std::size_t>(packID)];
}

std::string LevelPackEconomyConfig::CheckValues() const {
    // Stops at the first value below 0 and names it; the result is empty when there is none.
    if (starRewardAmount < 0) return "starRewardAmount is " + std::to_string(starRewardAmount) + ", below 0";
    for (std::size_t i = 0; i < levelPackDatas.size(); ++i) {
        const LevelPackEconomyData& data = levelPackDatas[i];
        if (data.price < 0)
            return "levelPackDatas[" + std::to_string(i) + "].price is " + std::to_string(data.price) +
                   ", below 0";
        if (data.reward < 0)
            return "levelPackDatas[" + std::to_string(i) + "].reward is " + std::to_string(data.reward) +
                   ", below 0";
    }
    return {};
}

}  // namespace vora
