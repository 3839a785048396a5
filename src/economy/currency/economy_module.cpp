#include "economy/currency/economy_module.hpp"

#include <memory>

#include "economy/currency/currency_mediator.hpp"
#include "economy/currency/currency_particles_mediator.hpp"
#include "economy/currency/economy_config.hpp"
#include "economy/currency/economy_model.hpp"
#include "economy/currency/no_currency_window_mediator.hpp"
#include "economy/currency/no_currency_window_opener.hpp"
#include "economy/currency/show_no_currency_window_command.hpp"
#include "economy/currency/show_no_currency_window_signal.hpp"
#include "engine/platform/local_clock.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/platform/system_local_clock.hpp"
#include "services/config/config_registry.hpp"
#include "ui/windows/script_window_openers.hpp"
#include "ui/windows/window_factory.hpp"

namespace vora {

void EconomyModule::MapBindings() {
    GetInstance<ConfigRegistry>().Register<EconomyConfig>();
    injectionBinder->Bind<ILocalClock>().To<SystemLocalClock>().ToSingleton();
    // The window opens through the window feature's factory.
    injectionBinder->Bind<INoCurrencyWindow>().To<FactoryNoCurrencyWindow>().ToSingleton();
    mediationBinder->Bind<NoCurrencyWindow>().To<NoCurrencyWindowMediator>();
    mediationBinder->Bind<NoCurrencyShopButton>().To<NoCurrencyShopButtonMediator>();
    BindSignalToCommand<ShowNoCurrencyWindowSignal, ShowNoCurrencyWindowCommand>();
    // The top bar's counter and burst are drawn by the tabs and kept on the balance here.
    mediationBinder->Bind<CurrencyView>().To<CurrencyMediator>();
    mediationBinder->Bind<CurrencyParticles>().To<CurrencyParticlesMediator>();
    injectionBinder->Bind<EconomyModel>().ToValue(
        std::make_unique<EconomyModel>(GetInstance<PreferencesStore>()));
}

void EconomyModule::Initialize() {
    // The config is bound once the config module has initialised, before this module.
    EconomyModel& model = GetInstance<EconomyModel>();
    injectionBinder->InjectInto(model);
    model.Initialize();
    ShowNoCurrencyWindowSignal* show = &GetInstance<ShowNoCurrencyWindowSignal>();
    scriptOpener_ = ScriptWindowOpeners::Add("no-currency",
                                             [show](const std::vector<std::string>&) { show->Dispatch(); });
}

}  // namespace vora
