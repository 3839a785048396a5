#pragma once
// The prize wheel's authoring values: six currency prizes in wheel order with their weights, the
// fixed prize positions of an install's first spins, the chance that a result window offers a level
// spin and the wait before a new install's first daily spin.
#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "services/config/abstract_config.hpp"

namespace vora {

/// One sector of the wheel.
struct SpinPrizeData {
    /// Currency paid.
    int prize = 0;
    /// Relative chance of a drawn spin.
    int weight = 0;

    VORA_JSON(SpinPrizeData, prize, weight)
};

class SpinConfig : public AbstractConfig {
public:
    /// The wheel has six sectors of 60 degrees; its art and the stop angle assume it.
    static constexpr int kWheelSectors = 6;

    /// The wheel's prizes in wheel order.
    std::vector<SpinPrizeData> prizes;
    /// Prize positions of the first spins of an install, in order.
    std::vector<int> ftueIndices;
    /// Kept in the configuration; the level spin is always free.
    int numFreeLevelSpins = 0;
    /// Chance in 0..1 that a result window offers a level spin.
    float levelSpinProbability = 0.0f;
    /// Seconds before the first daily spin of a new install.
    float firstDailySpinDelay = 120.0f;

    /// The prize amounts in list order.
    std::vector<int> GetPrizesArray() const;
    /// Why no spin can be made with these values (the wheel not six prizes, a prize below 0, a weight
    /// below 0 or weights that sum to 0, a fixed position outside the wheel, a probability outside
    /// 0..1, a delay that is no time), or empty.
    std::string CheckValues() const override;

    VORA_CONFIG(SpinConfig, prizes, ftueIndices, numFreeLevelSpins, levelSpinProbability, firstDailySpinDelay)
};

}  // namespace vora
