#include "services/libring/log_ad_show_libring_command.hpp"

#include "services/libring/libring_service.hpp"

namespace vora {

std::string LibringAdType(AdPlacement placement) {
    switch (placement) {
        case AdPlacement::Currency:
        case AdPlacement::DoubleSpin:
        case AdPlacement::DoubleGift:
        case AdPlacement::LevelPack:
        case AdPlacement::LevelSpin:
            return "Rewarded";
        case AdPlacement::Banner:
            return "Banner";
        default:
            return "Interstitial";
    }
}

void LogAdShowLibringCommand::Execute() {
    libringService->LogAdImpression(LibringAdType(showData.placement));
}

}  // namespace vora
