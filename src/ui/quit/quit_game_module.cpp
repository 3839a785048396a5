/*
 * Ties the two quit buttons to their mediators and registers a script opener that shows the quit
 * window without a button.
 */
#include "ui/quit/quit_game_module.hpp"

#include "ui/quit/quit_game_mediators.hpp"
#include "ui/quit/quit_game_views.hpp"
#include "ui/windows/script_window_openers.hpp"
#include "ui/windows/window_factory.hpp"

namespace vora {

void QuitGameModule::MapBindings() {
    mediationBinder->Bind<TryQuitGameButon>().To<TryQuitGameButtonMediator>();
    mediationBinder->Bind<CloseAppButton>().To<CloseAppButtonMediator>();
}

void QuitGameModule::Initialize() {
    Injector* injector = injectionBinder;
    // The factory is looked up at each call, so it need not be available yet when the opener is
    // added.
    scriptOpener_ = ScriptWindowOpeners::Add("quit", [injector](const std::vector<std::string>&) {
        injector->Get<WindowFactory>().CreateWindow<QuitGameWindow>().Show();
    });
}

}  // namespace vora
