/*
 * Lists the prize amounts for the wheel and checks the authored values, returning the first
 * problem found as text or an empty string.
 */
#include "economy/spin/spin_config.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace vora {

// Keeps the order of prizes, so a position from SpinModel::GetPrizeIndex indexes this list too.
std::vector<int> SpinConfig::GetPrizesArray() const {
    std::vector<int> amounts;
    amounts.reserve(prizes.size());
    for (const SpinPrizeData& prize : prizes) amounts.push_back(prize.prize);
    return amounts;
}

std::string SpinConfig::CheckValues() const {
    // Fixed positions are checked against kWheelSectors further down, which keeps them inside
    // prizes only because the sizes match here.
    if (prizes.size() != static_cast<std::size_t>(kWheelSectors))
        return "prizes holds " + std::to_string(prizes.size()) + " prizes, the wheel has " +
               std::to_string(kWheelSectors);
    // Summed in 64 bits, since six large int weights could overflow an int. Negative weights have
    // returned by the end, so a sum of 0 means that no sector can be drawn.
    int64_t weights = 0;
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        if (prizes[i].prize < 0)
            return "prizes[" + std::to_string(i) + "].prize is " + std::to_string(prizes[i].prize) +
                   ", below 0";
        if (prizes[i].weight < 0)
            return "prizes[" + std::to_string(i) + "].weight is " + std::to_string(prizes[i].weight) +
                   ", below 0";
        weights += prizes[i].weight;
    }
    if (weights == 0) return "the weights of prizes sum to 0";
    for (std::size_t i = 0; i < ftueIndices.size(); ++i)
        if (ftueIndices[i] < 0 || ftueIndices[i] >= kWheelSectors)
            return "ftueIndices[" + std::to_string(i) + "] is " + std::to_string(ftueIndices[i]) +
                   ", outside the wheel's positions 0.." + std::to_string(kWheelSectors - 1);
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(levelSpinProbability >= 0.0f && levelSpinProbability <= 1.0f))
        return "levelSpinProbability is " + std::to_string(levelSpinProbability) + ", outside 0..1";
    if (!std::isfinite(firstDailySpinDelay) || firstDailySpinDelay < 0.0f)
        return "firstDailySpinDelay is " + std::to_string(firstDailySpinDelay) + ", not a time of 0 or more";
    return {};
}

}  // namespace vora
