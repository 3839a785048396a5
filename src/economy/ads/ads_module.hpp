#pragma once
// Advertisements: the placements' rules (AdsModel behind IAdsModel), the null provider, their
// signals and commands; the ads-removed switch has a module of its own.
#include "engine/core/event.hpp"
#include "framework/core/context_module.hpp"

namespace vora {

class AdsModule : public ContextModule {
public:
    void MapBindings() override;
    /// Starts the model, then the provider; a regained focus asks for the Focus interstitial.
    void Initialize() override;

private:
    Connection focusListener_;
};

/// Binds NoAdsModel (advertisements removed).
class NoAdsModule : public ContextModule {
public:
    void MapBindings() override;
};

}  // namespace vora
