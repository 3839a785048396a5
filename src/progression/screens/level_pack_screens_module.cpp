/*
 * Ties the views of the pack screens to the mediators that drive them and binds two singletons
 * they share: a navigation that does nothing and a hub of events. MapBindings sets up these
 * bindings, then Initialize takes the hub from the container and feeds it from the tab signal,
 * turning a tab type into a plain yes or no.
 */
#include "progression/screens/level_pack_screens_module.hpp"

#include "progression/screens/close_level_pack_button.hpp"
#include "progression/screens/level_button.hpp"
#include "progression/screens/level_pack_button.hpp"
#include "progression/screens/level_pack_info_mediator.hpp"
#include "progression/screens/level_pack_info_view.hpp"
#include "progression/screens/level_pack_navigation.hpp"
#include "progression/screens/level_pack_screen_events.hpp"
#include "progression/screens/level_pack_view.hpp"
#include "progression/screens/level_packs_view.hpp"
#include "ui/tabs/tab_signals.hpp"

namespace vora {

void LevelPackScreensModule::MapBindings() {
    // Nowhere to go; the game replaces it with its own navigation (app/main_scene).
    injectionBinder->Bind<ILevelPackNavigation>().To<NullLevelPackNavigation>().ToSingleton();
    injectionBinder->Bind<LevelPackScreenEvents>().ToSingleton();
    mediationBinder->Bind<LevelPackInfoView>().To<LevelPackInfoMediator>();
    mediationBinder->Bind<LevelPackButton>().To<LevelPackButtonMediator>();
    mediationBinder->Bind<LevelPacksView>().To<LevelPacksMediator>();
    mediationBinder->Bind<LevelPackView>().To<LevelPackMediator>();
    mediationBinder->Bind<CloseLevelPackButton>().To<CloseLevelPackButtonMediator>();
    mediationBinder->Bind<LevelButton>().To<LevelButtonMediator>();
}

void LevelPackScreensModule::Initialize() {
    // The listener keeps a reference to the hub, which works because the singleton binding gives
    // the mediators this same object. A tab other than LevelPacks arrives as false.
    auto& events = GetInstance<LevelPackScreenEvents>();
    connections_ += GetInstance<TabShownSignal>().AddListener(
        [&events](TabType tab) { events.TabShown.Dispatch(tab == TabType::LevelPacks); });
}

}  // namespace vora
