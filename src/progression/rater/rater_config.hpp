#pragma once
// When the game may ask for a rating and which store page it opens (config/RaterConfig.json).
#include <string>

#include "services/config/abstract_config.hpp"

namespace vora {

/// The rater's authoring values.
class RaterConfig : public AbstractConfig {
public:
    /// The other store's identifier; not used on this platform.
    std::string itunesBundleID;
    /// The game's identifier in the store whose page the rate button opens.
    std::string googlePlayBundleID = "com.vora.game";
    /// At most this many offers in all.
    int maxTryCount = 3;
    /// Levels the player has completed before the first offer.
    int minLevelsCompleted = 10;

    /// The identifiers are store package names (letters, digits, '.', '_', '-'): they end up in the
    /// store page's address, where anything else would change what it opens. The counts are not
    /// negative.
    std::string CheckValues() const override;

    VORA_CONFIG(RaterConfig, itunesBundleID, googlePlayBundleID, maxTryCount, minLevelsCompleted)
};

}  // namespace vora
