#include "framework/context/framework_context.hpp"

#include "economy/currency/economy_module.hpp"
#include "economy/result/result_module.hpp"
#include "framework/persistence/cloud_save_module.hpp"
#include "gameplay/flow/gameplay_module.hpp"
#include "progression/packs/level_packs_module.hpp"
#include "progression/screens/level_pack_screens_module.hpp"
#include "services/config/config_module.hpp"
#include "ui/tabs/tab_module.hpp"
#include "ui/utils/ui_module.hpp"
#include "ui/windows/window_module.hpp"

namespace vora {

void FrameworkContext::AddModules() {
    // The order is also the order of MapBindings and of Initialize: a module's MapBindings
    // sees only the bindings of the modules above it. Each module takes its numbered slot.
    /*  1 */ Add<ConfigModule>();
    /*  2 */  // Add<LayoutContainerModule>();
    /*  3 */ Add<WindowModule>();
    /*  4 */ Add<LevelPacksModule>();
    Add<LevelPackScreensModule>();  // the pack screens share the packs' slot
    /*  5 */ Add<GameplayModule>();
    /*  6 */ Add<UIModule>();
    /*  7 */ Add<TabModule>();
    /*  8 */ Add<ResultModule>();
    /*  9 */  // Add<AsyncLoaderModule>();
    /* 10 */ Add<EconomyModule>();
    /* 11 */  // Add<SkinsModule>();
    /* 12 */  // Add<MarketplaceModule>();
    /* 13 */  // Add<SettingsModule>();
    /* 14 */  // Add<LevelPackEconomyModule>();
    /* 15 */  // Add<BackToGameModule>();
    /* 16 */  // Add<QuitGameModule>();
    /* 17 */ Add<CloudSaveModule>();
    /* 18 */  // Add<FTUEModule>();
    /* 19 */  // Add<CrossPromoModule>();
    /* 20 */  // Add<LocalNotificationsModule>();
    /* 21 */  // Add<InstallSourceModule>();
    /* 22 */  // Add<RaterModule>();
    /* 23 */  // Add<LocalizationModule>();
    /* 24 */  // Add<AdsModule>();
    /* 25 */  // Add<NoAdsModule>();
    /* 26 */  // Add<AudioModule>();
    /* 27 */  // Add<AnalyticsModule>();
    /* 28 */  // Add<SpinModule>();
    /* 29 */  // Add<TabNotificationsModule>();
    /* 30 */  // Add<LibringModule>();
    /* 31 */  // Add<HapticsModule>();
}

}  // namespace vora
