#pragma once
// The cross promotion of the publisher's other games: the configuration (CrossPromoConfig), the model
// with its record "CrossPromo.Save" and the mediators of its banners (the shop, the result window,
// the settings) and of the interstitial window's promotion. The interstitial is offered by the
// Focus placement's request before the advertisement (TryShowAdCommand). Needs the level packs model
// and the local clock (EconomyModule); pictures come through the container's ImageCacheRegistry.
#include "engine/core/event.hpp"
#include "framework/core/context_module.hpp"

namespace vora {

class CrossPromoModule : public ContextModule {
public:
    void MapBindings() override;
    /// Starts the model; lets scripts open the interstitial ("open-window crossPromo"), shown even when
    /// no promotion is ready (then without a game).
    void Initialize() override;

private:
    Connection scriptOpener_;
};

}  // namespace vora
