#include "ui/quit/quit_game_module.hpp"

#include "ui/quit/quit_game_mediators.hpp"

namespace vora {

void QuitGameModule::MapBindings() {
    mediationBinder->Bind<TryQuitGameButon>().To<TryQuitGameButtonMediator>();
    mediationBinder->Bind<CloseAppButton>().To<CloseAppButtonMediator>();
}

}  // namespace vora
