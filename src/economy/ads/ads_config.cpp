/*
 * Looks up placements and validates the config's numbers; an empty string means that no problem
 * was found.
 */
#include "economy/ads/ads_config.hpp"

#include <algorithm>

namespace vora {

// An empty list disables every placement.
bool AdsConfig::IsPlacementEnabled(AdPlacement placement) const {
    return std::find(enabledPlacements.begin(), enabledPlacements.end(), placement) !=
           enabledPlacements.end();
}

// Reports the first problem only; zero is valid for each limit.
std::string AdsConfig::CheckValues() const {
    if (timeBeforeFirstAd < 0 || timeBetweenAds < 0 || timeBeforeBanner < 0) return "a time is negative";
    if (levelsBeforeFirstAd < 0 || levelsBetweenAds < 0 || levelBeforeBanner < 0)
        return "a level count is negative";
    for (AdPlacement placement : enabledPlacements) {
        const int value = static_cast<int>(placement);
        // Relies on Level being the lowest and Banner the highest enumerator.
        if (value < static_cast<int>(AdPlacement::Level) || value > static_cast<int>(AdPlacement::Banner))
            return "enabledPlacements holds " + std::to_string(value) + ", which is no placement";
    }
    return {};
}

}  // namespace vora
