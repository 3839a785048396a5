#pragma once
// The placements where the game may show an advertisement, their kinds, and the records the ad
// provider reports. Shared by everything that asks for an advertisement or reacts to one (the
// music goes quiet while a full-screen one plays), so it sits below the features that use it.
#include <string>
#include <string_view>
#include <utility>

namespace vora {

/// Every place where the game may show an advertisement.
enum class AdPlacement {
    Level = 0,       ///< interstitial: a level chosen from the list, the result window's buttons
    Currency = 1,    ///< rewarded: never requested (the shop pays its free currency directly)
    Focus = 2,       ///< interstitial: the application regains focus
    DoubleSpin = 3,  ///< rewarded: the spin window's double
    DoubleGift = 4,  ///< rewarded: the pack reward window's double
    LevelPack = 5,   ///< rewarded: the locked pack window's unlock
    LevelSpin = 6,   ///< rewarded: reserved for a level spin that is not free
    Banner = 7,      ///< banner under the gameplay
};

enum class AdType { Interstitial = 0, Rewarded = 1, Banner = 2 };

enum class AdResult { Finished = 0, Skipped = 1, Failed = 2 };

/// What kind of advertisement each placement shows.
struct AdPlacementExtensions {
    /// The placement's type; a value outside Currency..Banner counts as an interstitial.
    static AdType Type(AdPlacement placement);
    static bool IsRewarded(AdPlacement placement) { return Type(placement) == AdType::Rewarded; }
    static bool IsInterstitial(AdPlacement placement) { return Type(placement) == AdType::Interstitial; }
    static bool IsBanner(AdPlacement placement) { return Type(placement) == AdType::Banner; }
};

/// The member name ("DoubleSpin"), or the number for a value outside the enumeration.
std::string AdPlacementName(AdPlacement placement);
/// "Finished", "Skipped" or "Failed" (the number for anything else).
std::string AdResultName(AdResult result);

/// An advertisement started showing.
struct AdShowData {
    AdPlacement placement = AdPlacement::Level;
    std::string provider;
};

/// An advertisement ended.
struct AdResultData {
    AdResultData() = default;
    AdResultData(AdPlacement placement, AdResult result, std::string provider)
        : placement(placement), result(result), provider(std::move(provider)) {}

    AdPlacement placement = AdPlacement::Level;
    AdResult result = AdResult::Failed;
    std::string provider;
};

}  // namespace vora
