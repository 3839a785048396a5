/*
 * Wires the gameplay flow together: MapBindings registers the shared model, hooks, tab gate and
 * signals, then ties signals to commands and views to mediators. Initialize relays each finished
 * load to the pack screens. It fetches instances from the binder, so the bindings must already be
 * in place.
 */
#include "gameplay/flow/gameplay_module.hpp"

#include "gameplay/flow/continue_gameplay_command.hpp"
#include "gameplay/flow/framework_camera_mediator.hpp"
#include "gameplay/flow/gameplay_flow_hooks.hpp"
#include "gameplay/flow/gameplay_mediator.hpp"
#include "gameplay/flow/gameplay_model.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "gameplay/flow/gameplay_tab_gate.hpp"
#include "gameplay/flow/load_gameplay_command.hpp"
#include "gameplay/flow/player_stars_changed_signal.hpp"
#include "gameplay/flow/restart_gameplay_command.hpp"
#include "gameplay/flow/save_level_completed_command.hpp"
#include "progression/screens/level_pack_screen_events.hpp"

namespace vora {

void GameplayModule::MapBindings() {
    injectionBinder->Bind<framework::GameplayModel>().ToSingleton();
    injectionBinder->Bind<GameplayFlowHooks>().ToSingleton();
    injectionBinder->Bind<IGameplayTabGate>().To<GameplayTabGate>().ToSingleton();
    // Signals are singletons because the sender and its listeners must hold the same object; with
    // separate instances a dispatch would reach nobody.
    injectionBinder->Bind<LoadGameplaySignal>().ToSingleton();
    injectionBinder->Bind<LoadingGameplaySignal>().ToSingleton();
    injectionBinder->Bind<GameplayLoadedSignal>().ToSingleton();
    injectionBinder->Bind<LevelShownSignal>().ToSingleton();
    injectionBinder->Bind<StarsChangedSignal>().ToSingleton();
    injectionBinder->Bind<PlayerStarsChangedSignal>().ToSingleton();
    injectionBinder->Bind<GameplaySolvedSignal>().ToSingleton();
    injectionBinder->Bind<GameplayWonSignal>().ToSingleton();
    injectionBinder->Bind<ContinueGameplaySignal>().ToSingleton();
    injectionBinder->Bind<RestartGameplaySignal>().ToSingleton();

    BindSignalToCommand<ContinueGameplaySignal, ContinueGameplayCommand>();
    BindSignalToCommand<RestartGameplaySignal, RestartGameplayCommand>();
    BindSignalToCommand<LoadGameplaySignal, LoadGameplayCommand>();
    // Saving hangs on the solved signal, which GameplayModel sends at the winning move; the later
    // won signal has no command bound here.
    BindSignalToCommand<GameplaySolvedSignal, SaveLevelCompletedCommand>();

    mediationBinder->Bind<FrameworkCamera>().To<FrameworkCameraMediator>();
    mediationBinder->Bind<GameplayView>().To<GameplayMediator>();
}

void GameplayModule::Initialize() {
    auto& events = GetInstance<LevelPackScreenEvents>();
    // The listener keeps a reference to the events object, which must therefore outlive the
    // connection held in connections_. The level's indices are dropped, as LevelLoaded carries no
    // argument.
    connections_ += GetInstance<GameplayLoadedSignal>().AddListener(
        [&events](const Tuple<int, int>&) { events.LevelLoaded.Dispatch(); });
}

}  // namespace vora
