/*
 * Sorts advertisement placements into their types and turns placement and result values into text,
 * through stateless switches.
 */
#include "services/ads/ad_placement.hpp"

namespace vora {

AdType AdPlacementExtensions::Type(AdPlacement placement) {
    switch (placement) {
        case AdPlacement::Currency:
        case AdPlacement::DoubleSpin:
        case AdPlacement::DoubleGift:
        case AdPlacement::LevelPack:
        case AdPlacement::LevelSpin:
            return AdType::Rewarded;
        case AdPlacement::Banner:
            return AdType::Banner;
        // Level and Focus land here, as does any placement without a case of its own: a new
        // rewarded one must be listed above, or IsRewarded returns false for it.
        default:
            return AdType::Interstitial;
    }
}

std::string AdPlacementName(AdPlacement placement) {
    switch (placement) {
        case AdPlacement::Level:
            return "Level";
        case AdPlacement::Currency:
            return "Currency";
        case AdPlacement::Focus:
            return "Focus";
        case AdPlacement::DoubleSpin:
            return "DoubleSpin";
        case AdPlacement::DoubleGift:
            return "DoubleGift";
        case AdPlacement::LevelPack:
            return "LevelPack";
        case AdPlacement::LevelSpin:
            return "LevelSpin";
        case AdPlacement::Banner:
            return "Banner";
    }
    // Reached only by a value that matches no enumerator, such as a cast 12, which gives "12".
    // Leaving out a default label lets compilers that check enum switches report a forgotten
    // enumerator.
    return std::to_string(static_cast<int>(placement));
}

std::string AdResultName(AdResult result) {
    switch (result) {
        case AdResult::Finished:
            return "Finished";
        case AdResult::Skipped:
            return "Skipped";
        case AdResult::Failed:
            return "Failed";
    }
    return std::to_string(static_cast<int>(result));
}

}  // namespace vora
