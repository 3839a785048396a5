#pragma once
// Where the game shows its other games: the interstitial window and the banners of the shop, the
// result window and the settings, and the two kinds of picture a promoted game brings.
#include <string_view>

namespace vora {

enum class CrossPromoPlacement { Interstitial = 0, Market = 1, Result = 2, Settings = 3 };

enum class CrossPromoType { Banner = 0, Interstitial = 1 };

struct CrossPromoExtensions {
    /// Interstitial for the interstitial placement, Banner for every other.
    static constexpr CrossPromoType GetCrossPromoType(CrossPromoPlacement placement) {
        return placement == CrossPromoPlacement::Interstitial ? CrossPromoType::Interstitial
                                                              : CrossPromoType::Banner;
    }
    /// The placement's name as analytics reports it ("Market"); "Unknown" outside the four.
    static std::string_view Name(CrossPromoPlacement placement);
};

}  // namespace vora
