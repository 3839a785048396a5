#pragma once
// Binds the shop tab's offers to their mediators: the free currency button (EconomyModel's timer)
// and the daily spin button (SpinModel, ShowSpinWindowSignal). The not-enough-currency window that
// leads here is bound by the economy's module. The tab's screen is built by BuildMarketplaceScreen.
#include "framework/core/context_module.hpp"

namespace vora {

class MarketplaceModule : public ContextModule {
public:
    void MapBindings() override;
};

}  // namespace vora
