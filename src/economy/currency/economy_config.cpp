/*
 * Looks up the price of the next hint and checks the configured amounts, reporting the first bad
 * value as text.
 */
#include "economy/currency/economy_config.hpp"

#include <cmath>
#include <cstddef>
#include <string>

#include "engine/core/log.hpp"

namespace vora {

int EconomyConfig::GetHintPrice(int numHintsUsed) const {
    if (hintPrices.empty()) {
        Log::Error("[Economy] EconomyConfig has no hint prices.");
        return 0;
    }
    // With prices 10, 20, 30, one used hint gives 20 and three or more give 30. A negative count
    // also falls through to the last price.
    if (numHintsUsed >= 0 && static_cast<std::size_t>(numHintsUsed) < hintPrices.size()) {
        return hintPrices[static_cast<std::size_t>(numHintsUsed)];
    }
    return hintPrices.back();
}

// An empty result means no value was found wrong.
std::string EconomyConfig::CheckValues() const {
    if (rewardedCurrencyAmount < 0)
        return "rewardedCurrencyAmount is " + std::to_string(rewardedCurrencyAmount) + ", below 0";
    // Finiteness needs its own test because NaN compares false with 0 and would slip past the
    // range check.
    if (!std::isfinite(rewardedCurrencyTime) || rewardedCurrencyTime < 0)
        return "rewardedCurrencyTime is " + std::to_string(rewardedCurrencyTime) +
               ", not a time of 0 or more";
    if (!std::isfinite(firstRewardedCurrencyDelay) || firstRewardedCurrencyDelay < 0)
        return "firstRewardedCurrencyDelay is " + std::to_string(firstRewardedCurrencyDelay) +
               ", not a time of 0 or more";
    for (std::size_t i = 0; i < hintPrices.size(); ++i)
        if (hintPrices[i] < 0)
            return "hintPrices[" + std::to_string(i) + "] is " + std::to_string(hintPrices[i]) + ", below 0";
    return {};
}

}  // namespace vora
