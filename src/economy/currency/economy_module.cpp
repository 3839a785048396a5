#include "economy/currency/economy_module.hpp"

#include <memory>

#include "economy/currency/economy_config.hpp"
#include "economy/currency/economy_model.hpp"
#include "economy/currency/local_clock.hpp"
#include "economy/currency/no_currency_window.hpp"
#include "economy/currency/show_no_currency_window_command.hpp"
#include "economy/currency/show_no_currency_window_signal.hpp"
#include "economy/currency/system_local_clock.hpp"
#include "engine/platform/preferences_store.hpp"
#include "services/config/config_registry.hpp"

namespace vora {

void EconomyModule::MapBindings() {
    GetInstance<ConfigRegistry>().Register<EconomyConfig>();
    if (!injectionBinder->IsBound<ILocalClock>()) {
        injectionBinder->Bind<ILocalClock>().To<SystemLocalClock>().ToSingleton();
    }
    if (!injectionBinder->IsBound<INoCurrencyWindow>()) {
        injectionBinder->Bind<INoCurrencyWindow>().To<NullNoCurrencyWindow>().ToSingleton();
    }
    BindSignalToCommand<ShowNoCurrencyWindowSignal, ShowNoCurrencyWindowCommand>();
    injectionBinder->Bind<EconomyModel>().ToValue(
        std::make_unique<EconomyModel>(GetInstance<PreferencesStore>()));
}

void EconomyModule::Initialize() {
    // The config is bound once the config module has initialised, before this module.
    EconomyModel& model = GetInstance<EconomyModel>();
    injectionBinder->InjectInto(model);
    model.Initialize();
}

}  // namespace vora
