#include "app/framework_context.hpp"

#include "app/audio_module.hpp"
#include "app/stand_ins.hpp"
#include "economy/ads/ads_module.hpp"
#include "economy/analytics/analytics_module.hpp"
#include "economy/cross_promo/cross_promo_module.hpp"
#include "economy/currency/economy_module.hpp"
#include "economy/daily/daily_puzzle_module.hpp"
#include "economy/hints/hints_module.hpp"
#include "economy/marketplace/marketplace_module.hpp"
#include "economy/notifications/tab_notifications_module.hpp"
#include "economy/packs/level_pack_economy_module.hpp"
#include "economy/result/result_module.hpp"
#include "economy/skins/skins_module.hpp"
#include "economy/spin/spin_module.hpp"
#include "framework/persistence/cloud_save_module.hpp"
#include "gameplay/flow/gameplay_module.hpp"
#include "gameplay/hud/ftue_module.hpp"
#include "gameplay/hud/gameplay_hud_module.hpp"
#include "progression/packs/level_packs_module.hpp"
#include "progression/rater/rater_module.hpp"
#include "progression/screens/level_pack_screens_module.hpp"
#include "services/audio/haptics_module.hpp"
#include "services/config/config_module.hpp"
#include "services/install_source/install_source_module.hpp"
#include "services/libring/libring_module.hpp"
#include "services/local_notifications/local_notifications_module.hpp"
#include "services/localization/localization_module.hpp"
#include "ui/back_to_game/back_to_game_module.hpp"
#include "ui/layout/layout_container_module.hpp"
#include "ui/loader/async_loader_module.hpp"
#include "ui/quit/quit_game_module.hpp"
#include "ui/settings/settings_module.hpp"
#include "ui/tabs/tab_module.hpp"
#include "ui/utils/ui_module.hpp"
#include "ui/windows/window_module.hpp"

namespace vora {

void FrameworkContext::AddModules() {
    // The order is also the order of MapBindings and of Initialize: a module's MapBindings
    // sees only the bindings of the modules above it. The numbers are the modules' fixed slots;
    // a feature that joins takes its own slot between these.
    // The seams of features still to come, bound in one place until those features bind them.
    /*    */ Add<StandInsModule>();
    /*  1 */ Add<ConfigModule>();
    /*  2 */ Add<LayoutContainerModule>();
    /*  3 */ Add<WindowModule>();
    /*  4 */ Add<LevelPacksModule>();
    /*    */ Add<LevelPackScreensModule>();  // the pack screens share the packs' slot
    /*  5 */ Add<GameplayModule>();
    /*    */ Add<GameplayHudModule>();  // the heads-up display shares the gameplay slot
    /*  6 */ Add<UIModule>();
    /*  7 */ Add<TabModule>();
    /*  8 */ Add<ResultModule>();
    /*  9 */ Add<AsyncLoaderModule>();
    /* 10 */ Add<EconomyModule>();
    /*    */ Add<HintsModule>();  // the gameplay's hints, after the economy that pays for them
    /* 11 */ Add<SkinsModule>();
    /* 12 */ Add<MarketplaceModule>();
    /* 13 */ Add<SettingsModule>();
    /* 14 */ Add<LevelPackEconomyModule>();
    /* 15 */ Add<BackToGameModule>();
    /* 16 */ Add<QuitGameModule>();
    /* 17 */ Add<CloudSaveModule>();
    /* 18 */ Add<FTUEModule>();
    /* 19 */ Add<CrossPromoModule>();
    /* 20 */ Add<LocalNotificationsModule>();
    /* 21 */ Add<InstallSourceModule>();
    /* 22 */ Add<RaterModule>();
    /* 23 */ Add<LocalizationModule>();
    /* 24 */ Add<AdsModule>();
    /* 25 */ Add<NoAdsModule>();
    /* 26 */ Add<AudioModule>();
    /* 27 */ Add<AnalyticsModule>();
    /* 28 */ Add<SpinModule>();
    /*    */ Add<DailyPuzzleModule>();  // the puzzle of the day, after the economy that pays its prize
    /* 29 */ Add<TabNotificationsModule>();
    /* 30 */ Add<LibringModule>();
    /* 31 */ Add<HapticsModule>();
}

}  // namespace vora
