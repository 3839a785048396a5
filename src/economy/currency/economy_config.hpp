#pragma once
// The amounts of the currency economy.
#include <vector>

#include "services/config/abstract_config.hpp"

namespace vora {

/// Free currency offer and hint prices.
class EconomyConfig : public AbstractConfig {
public:
    /// Currency given by the free currency offer.
    int rewardedCurrencyAmount = 0;
    /// Seconds between two time-limited free currency rewards.
    float rewardedCurrencyTime = 0.0f;
    /// Seconds before the first time-limited free reward after the very first start.
    float firstRewardedCurrencyDelay = 120.0f;
    /// Price of the first, second, ... hint ever used; the last entry prices every later hint.
    std::vector<int> hintPrices;

    /// The price of the hint after `numHintsUsed` paid hints. An empty list prices nothing (0) and
    /// logs an error.
    int GetHintPrice(int numHintsUsed) const;
    /// Amounts, prices and times are never negative (times finite).
    std::string CheckValues() const override;

    VORA_CONFIG(EconomyConfig, rewardedCurrencyAmount, rewardedCurrencyTime, firstRewardedCurrencyDelay,
                hintPrices)
};

}  // namespace vora
