/*
 * Pairs each view type of the display with the mediator that drives it, and starts the key map.
 */
#include "gameplay/hud/gameplay_hud_module.hpp"

#include "gameplay/hud/gameplay_input_map.hpp"
#include "gameplay/hud/gameplay_stars_mediator.hpp"
#include "gameplay/hud/gameplay_tools.hpp"
#include "gameplay/hud/gameplay_ui_mediator.hpp"
#include "gameplay/hud/keyboard_focus.hpp"
#include "gameplay/hud/level_number_mediator.hpp"
#include "gameplay/hud/restart_button_mediator.hpp"
#include "gameplay/hud/tutorial_caption_mediator.hpp"

namespace vora {

void GameplayHudModule::MapBindings() {
    // One instance for all: the mediators bind their keys in the same map that Initialize starts,
    // otherwise their bindings would sit in a map that hears no key press.
    injectionBinder->Bind<GameplayInputMap>().ToSingleton();
    mediationBinder->Bind<KeyboardFocusView>().To<KeyboardFocusMediator>();
    mediationBinder->Bind<RestartButton>().To<RestartButtonMediator>();
    mediationBinder->Bind<UndoButton>().To<UndoButtonMediator>();
    mediationBinder->Bind<RedoButton>().To<RedoButtonMediator>();
    mediationBinder->Bind<GameplayUIView>().To<GameplayUIMediator>();
    mediationBinder->Bind<GameplayStarsView>().To<GameplayStarsMediator>();
    mediationBinder->Bind<LevelNumberView>().To<LevelNumberMediator>();
    mediationBinder->Bind<TutorialCaptionView>().To<TutorialCaptionMediator>();
}

void GameplayHudModule::Initialize() {
    // Without this call the map keeps its bindings, but it listens to no input and its shown flag
    // stays false.
    GetInstance<GameplayInputMap>().Init();
}

}  // namespace vora
