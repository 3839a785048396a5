#pragma once
// The other games the game promotes and where: each game's key, store link, relative weight and the
// links of its two pictures (the interstitial's and the banners'), the way a game is chosen for the
// placements, the completed levels the interstitial waits for and the placements that show at all.
// The shipped asset lists no game; remote configuration adds them.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "framework/net/image_decoder.hpp"
#include "services/config/abstract_config.hpp"
#include "ui/cross_promo/cross_promo_placement.hpp"

namespace vora {

enum class CrossPromoRandomMode { SameForAll = 0, RandomPerPlacement = 1 };

/// One picture of a promoted game.
struct CrossPromoPlacementData {
    /// Authoring: where the picture is downloaded from.
    std::string imageUrl;
    /// Filled at run time once the picture is loaded; never read from or written to JSON.
    std::shared_ptr<const ImageSprite> image;

    VORA_JSON(CrossPromoPlacementData, imageUrl)
};

/// One promoted game.
struct CrossPromoData {
    /// The game's key: a game the player pressed is never promoted again.
    std::string gameName;
    /// Its store page; only http and https links are promoted.
    std::string url;
    /// Relative chance of being chosen; 0 or less is never chosen.
    float weight = 1.0f;
    CrossPromoPlacementData interstitial;
    CrossPromoPlacementData banner;

    /// Both pictures are loaded.
    bool IsReady() const { return interstitial.image && banner.image; }
    const CrossPromoPlacementData& Get(CrossPromoType type) const {
        return type == CrossPromoType::Interstitial ? interstitial : banner;
    }
    const CrossPromoPlacementData& Get(CrossPromoPlacement placement) const {
        return Get(CrossPromoExtensions::GetCrossPromoType(placement));
    }
    const std::shared_ptr<const ImageSprite>& GetSprite(CrossPromoPlacement placement) const {
        return Get(placement).image;
    }
    const std::string& GetImageUrl(CrossPromoPlacement placement) const { return Get(placement).imageUrl; }

    VORA_JSON(CrossPromoData, gameName, url, weight, interstitial, banner)
};

class CrossPromoConfig : public AbstractConfig {
public:
    CrossPromoRandomMode randomMode = CrossPromoRandomMode::SameForAll;
    /// Completed levels before the interstitial is offered (banners do not wait).
    int minLevelsCompleted = 0;
    std::vector<CrossPromoData> datas;
    std::vector<CrossPromoPlacement> enabledPlacements;

    bool IsPlacementEnabled(CrossPromoPlacement placement) const;
    std::string CheckValues() const override;

    VORA_CONFIG(CrossPromoConfig, randomMode, minLevelsCompleted, datas, enabledPlacements)
};

}  // namespace vora
