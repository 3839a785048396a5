/*
 * Registers the tab feature with the context's binders. The model and the signals are singletons
 * because senders and listeners have to meet on the same instance: a signal dispatched by TabModel
 * reaches only those who were given that very object.
 */
#include "ui/tabs/tab_module.hpp"

#include "ui/tabs/bottom_bar_mediator.hpp"
#include "ui/tabs/show_tab_command.hpp"
#include "ui/tabs/tab_model.hpp"
#include "ui/tabs/tab_signals.hpp"
#include "ui/tabs/tab_toggle_mediator.hpp"
#include "ui/tabs/top_bar_mediator.hpp"

namespace vora {

void TabModule::MapBindings() {
    injectionBinder->Bind<TabModel>().ToSingleton();
    injectionBinder->Bind<ShowTabSignal>().ToSingleton();
    injectionBinder->Bind<TabShowingSignal>().ToSingleton();
    injectionBinder->Bind<TabShownSignal>().ToSingleton();
    mediationBinder->Bind<TabToggle>().To<TabToggleMediator>();
    mediationBinder->Bind<TopBar>().To<TopBarMediator>();
    mediationBinder->Bind<BottomBar>().To<BottomBarMediator>();
    BindSignalToCommand<ShowTabSignal, ShowTabCommand>();
}

}  // namespace vora
