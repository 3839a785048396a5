/*
 * Turns each advertisement shown into one queued impression, labelled with the type its placement
 * maps to.
 */
#include "services/libring/log_ad_show_libring_command.hpp"

#include "services/libring/libring_service.hpp"

namespace vora {

std::string LibringAdType(AdPlacement placement) {
    switch (AdPlacementExtensions::Type(placement)) {
        case AdType::Rewarded:
            return "Rewarded";
        case AdType::Banner:
            return "Banner";
        case AdType::Interstitial:
            break;
    }
    // Interstitial breaks out to here, as does a type without a case.
    return "Interstitial";
}

void LogAdShowLibringCommand::Execute() {
    libringService->LogAdImpression(LibringAdType(showData.placement));
}

}  // namespace vora
