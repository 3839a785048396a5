/*
 * Stands in for an advertisement network: a request is logged, then answered with Finished through
 * OnAdComplete by a coroutine that waits for the end of the frame. A shared token guards that wait
 * against the provider's destruction.
 */
#include "economy/ads/null_ads_provider_service.hpp"

#include "engine/core/log.hpp"
#include "engine/runtime/routine.hpp"
#include "framework/utils/frame_routine_runner.hpp"
#include "framework/utils/pending_work.hpp"

namespace vora {

namespace {

Routine CompleteAtEndOfFrame(std::weak_ptr<const bool> alive, NullAdsProviderService* provider,
                             AdPlacement placement) {
    PendingWork::Scope pending;
    co_await EndOfFrame();
    // The provider is a raw pointer, so it may be touched only after this check; the token expires
    // with its sole owner, the provider.
    if (alive.expired()) co_return;
    provider->OnAdComplete().Dispatch(AdResultData(placement, AdResult::Finished, provider->ProviderID()));
}

}  // namespace

NullAdsProviderService::NullAdsProviderService() : alive_(std::make_shared<const bool>(true)) {}
NullAdsProviderService::~NullAdsProviderService() = default;

bool NullAdsProviderService::TryShowAd(AdPlacement placement) {
    Log::Info("[Ads] Fake ad shown. Placement: " + AdPlacementName(placement) + ".");
    if (placement == AdPlacement::Banner) bannerShownMark_ = true;
    // When Run refuses the routine, listeners hear the completion before TryShowAd returns, so
    // callers must be ready for either order.
    if (!FrameRoutineRunner::Run(CompleteAtEndOfFrame(alive_, this, placement))) {
        // No frames run any more (the application is quitting): complete now so no requester waits.
        onAdComplete_.Dispatch(AdResultData(placement, AdResult::Finished, ProviderID()));
    }
    return true;
}

}  // namespace vora
