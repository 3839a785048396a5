/*
 * Connects the prize wheel to the context: MapBindings registers the config, model, command and
 * mediators, then Initialize prepares the model and adds the script opener.
 */
#include "economy/spin/spin_module.hpp"

#include <memory>

#include "economy/spin/level_spin_chance.hpp"
#include "economy/spin/show_spin_window_command.hpp"
#include "economy/spin/show_spin_window_signal.hpp"
#include "economy/spin/spin_config.hpp"
#include "economy/spin/spin_model.hpp"
#include "economy/spin/spin_window_mediator.hpp"
#include "engine/core/error.hpp"
#include "engine/platform/preferences_store.hpp"
#include "services/config/config_registry.hpp"
#include "ui/windows/script_window_openers.hpp"

namespace vora {

void SpinModule::MapBindings() {
    GetInstance<ConfigRegistry>().Register<SpinConfig>();
    // Only the store is passed in here; the model's injected fields stay null until Initialize
    // fills them.
    injectionBinder->Bind<SpinModel>().ToValue(std::make_unique<SpinModel>(GetInstance<PreferencesStore>()));
    BindSignalToCommand<ShowSpinWindowSignal, ShowSpinWindowCommand>();
    mediationBinder->Bind<SpinWindow>().To<SpinWindowMediator>();
    mediationBinder->Bind<SpinDoubleButton>().To<SpinDoubleButtonMediator>();
}

void SpinModule::Initialize() {
    SpinModel& model = GetInstance<SpinModel>();
    // Injection comes first because the model's Initialize reads spinConfig for the first wait.
    injectionBinder->InjectInto(model);
    model.Initialize();
    // The binding is optional; without it the config's levelSpinProbability applies.
    if (const LevelSpinChance* fixed = injectionBinder->TryGet<LevelSpinChance>())
        model.SetLevelSpinChance(fixed->chance);
    ShowSpinWindowSignal* show = &GetInstance<ShowSpinWindowSignal>();
    // No argument means a level spin. Anything other than one "daily" or "level" throws before the
    // signal is dispatched, and the command may still refuse a valid request.
    scriptOpener_ = ScriptWindowOpeners::Add("spin", [show](const std::vector<std::string>& args) {
        if (args.size() > 1) throw ArgumentError("spin takes one argument at most: daily or level");
        const std::string kind = args.empty() ? "level" : args[0];
        if (kind != "daily" && kind != "level")
            throw ArgumentError("spin is daily or level, not '" + kind + "'");
        show->Dispatch(kind == "daily");
    });
}

}  // namespace vora
