#pragma once
// When advertisements may show: the gaps in time and levels before the first one and between
// later ones, the banner's start, and the placements the game uses at all.
#include <string>
#include <vector>

#include "services/ads/ad_placement.hpp"
#include "services/config/abstract_config.hpp"

namespace vora {

class AdsConfig : public AbstractConfig {
public:
    float timeBeforeFirstAd = 0.0f;
    float timeBetweenAds = 0.0f;
    int levelsBeforeFirstAd = 0;
    int levelsBetweenAds = 0;
    float timeBeforeBanner = 0.0f;
    int levelBeforeBanner = 0;
    /// Placements that may show at all; a button of a placement missing here stays dead.
    std::vector<AdPlacement> enabledPlacements;

    bool IsPlacementEnabled(AdPlacement placement) const;
    std::string CheckValues() const override;

    VORA_CONFIG(AdsConfig, timeBeforeFirstAd, timeBetweenAds, levelsBeforeFirstAd, levelsBetweenAds,
                timeBeforeBanner, levelBeforeBanner, enabledPlacements)
};

}  // namespace vora
