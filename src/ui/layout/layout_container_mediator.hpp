#pragma once
// Gives the menus the whole screen, or the screen below a banner, as BannerConfiguredSignal says.
#include "framework/core/vora_mediator.hpp"
#include "services/ads/ad_signals.hpp"
#include "ui/layout/layout_container_view.hpp"

namespace vora {

/// Mediator of LayoutContainerView.
class LayoutContainerMediator : public VoraMediator<LayoutContainerView> {
public:
    BannerConfiguredSignal* bannerConfigured = nullptr;
    VORA_INJECT_DERIVED(VoraMediator<LayoutContainerView>, bannerConfigured)

    void OnRegister() override;
};

}  // namespace vora
