/*
 * Connects the hint's state, signals and button. A press travels as ToggleHintSignal to its
 * command, and the model's on and off signals travel on to the gameplay scene.
 */
#include "economy/hints/hints_module.hpp"

#include <memory>

#include "economy/hints/dispatch_vora_api_hint_command.hpp"
#include "economy/hints/hints_button_mediator.hpp"
#include "economy/hints/hints_model.hpp"
#include "economy/hints/hints_signals.hpp"
#include "economy/hints/toggle_hint_command.hpp"
#include "engine/platform/preferences_store.hpp"

namespace vora {

void HintsModule::MapBindings() {
    injectionBinder->Bind<HintsModel>().ToValue(
        std::make_unique<HintsModel>(GetInstance<PreferencesStore>()));
    injectionBinder->Bind<ToggleHintSignal>().ToSingleton();
    injectionBinder->Bind<HintActivatedSignal>().ToSingleton();
    injectionBinder->Bind<HintDeactivatedSignal>().ToSingleton();
    injectionBinder->Bind<HintsCTARefreshSignal>().ToSingleton();

    BindSignalToCommand<HintActivatedSignal, DispatchVoraApiHintCommand>();
    // One command serves both signals because it reads the state from the model, which sets it
    // before dispatching.
    BindSignalToCommand<HintDeactivatedSignal, DispatchVoraApiHintCommand>();
    BindSignalToCommand<ToggleHintSignal, ToggleHintCommand>();

    mediationBinder->Bind<HintsButton>().To<HintsButtonMediator>();
}

void HintsModule::Initialize() {
    HintsModel& model = GetInstance<HintsModel>();
    injectionBinder->InjectInto(model);
    // Must follow the injection: Init skips signals that are still null, so the model would miss
    // level loads and tab switches.
    model.Init();
}

}  // namespace vora
