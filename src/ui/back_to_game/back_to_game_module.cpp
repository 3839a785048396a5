/*
 * Binds the notice's model and its show and hide signals as singletons, so that everything
 * injected with them shares one instance, and pairs three views with mediators. Initialize then
 * fetches the model through those bindings and starts it.
 */
#include "ui/back_to_game/back_to_game_module.hpp"

#include "ui/back_to_game/back_to_game_mediators.hpp"
#include "ui/back_to_game/back_to_game_model.hpp"

namespace vora {

void BackToGameModule::MapBindings() {
    injectionBinder->Bind<BackToGameModel>().ToSingleton();
    injectionBinder->Bind<ShowBackToGameSignal>().ToSingleton();
    injectionBinder->Bind<HideBackToGameSignal>().ToSingleton();
    mediationBinder->Bind<BackToGameView>().To<BackToGameMediator>();
    mediationBinder->Bind<BackToGameButton>().To<BackToGameButtonMediator>();
    mediationBinder->Bind<CloseBackToGameButton>().To<CloseBackToGameButtonMediator>();
}

void BackToGameModule::Initialize() {
    GetInstance<BackToGameModel>().Init();
}

}  // namespace vora
