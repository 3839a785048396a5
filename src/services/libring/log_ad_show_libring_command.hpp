#pragma once
// The Libring client's command on AdShownSignal: one "ad_impression" per advertisement shown.
#include <string>

#include "engine/di/injector.hpp"
#include "framework/core/vora_command.hpp"
#include "services/ads/ad_placement.hpp"

namespace vora {

class LibringService;

/// "Rewarded" for Currency, DoubleSpin, DoubleGift, LevelPack and LevelSpin; "Banner" for Banner;
/// "Interstitial" for Level, Focus and anything else.
std::string LibringAdType(AdPlacement placement);

/// On AdShownSignal: queues the impression with the placement's ad type.
class LogAdShowLibringCommand : public VoraCommand {
public:
    LibringService* libringService = nullptr;
    AdShowData showData;
    VORA_INJECT(libringService, showData)

    void Execute() override;
};

}  // namespace vora
