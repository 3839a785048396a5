#include "economy/currency/economy_config.hpp"

#include <cstddef>

#include "engine/core/log.hpp"

namespace vora {

int EconomyConfig::GetHintPrice(int numHintsUsed) const {
    if (hintPrices.empty()) {
        Log::Error("[Economy] EconomyConfig has no hint prices.");
        return 0;
    }
    if (numHintsUsed >= 0 && static_cast<std::size_t>(numHintsUsed) < hintPrices.size()) {
        return hintPrices[static_cast<std::size_t>(numHintsUsed)];
    }
    return hintPrices.back();
}

}  // namespace vora
