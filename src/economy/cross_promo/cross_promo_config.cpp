/*
 * Answers whether a cross-promotion placement is switched on and checks the configured values for
 * mistakes.
 */
#include "economy/cross_promo/cross_promo_config.hpp"

#include <algorithm>
#include <cmath>

namespace vora {

bool CrossPromoConfig::IsPlacementEnabled(CrossPromoPlacement placement) const {
    return std::find(enabledPlacements.begin(), enabledPlacements.end(), placement) !=
           enabledPlacements.end();
}

// Returns the first problem found as text, or an empty string when every check passes; later
// problems stay hidden until the first is corrected.
std::string CrossPromoConfig::CheckValues() const {
    const int mode = static_cast<int>(randomMode);
    if (mode < 0 || mode > static_cast<int>(CrossPromoRandomMode::RandomPerPlacement))
        return "randomMode " + std::to_string(mode) + " is no random mode";
    if (minLevelsCompleted < 0) return "minLevelsCompleted is negative";
    for (CrossPromoPlacement placement : enabledPlacements) {
        const int value = static_cast<int>(placement);
        // Settings serves as the highest valid placement, so one added after it in the enum is
        // rejected until this bound moves.
        if (value < 0 || value > static_cast<int>(CrossPromoPlacement::Settings))
            return "enabledPlacements holds " + std::to_string(value) + ", which is no placement";
    }
    for (size_t i = 0; i < datas.size(); ++i) {
        if (datas[i].gameName.empty()) return "datas[" + std::to_string(i) + "].gameName is empty";
        // Rejects NaN and both infinities; zero and negative weights pass.
        if (!std::isfinite(datas[i].weight)) return "datas[" + std::to_string(i) + "].weight is not a number";
    }
    return {};
}

}  // namespace vora
