/*
 * Pairs each shop offer button type with the mediator type that keeps it in step with its model.
 */
#include "economy/marketplace/marketplace_module.hpp"

#include "economy/marketplace/shop_item_button_mediators.hpp"

namespace vora {

void MarketplaceModule::MapBindings() {
    mediationBinder->Bind<RewardedShopItemButton>().To<RewardedShopItemButtonMediator>();
    mediationBinder->Bind<DailyShopItemButton>().To<DailyShopItemButtonMediator>();
}

}  // namespace vora
