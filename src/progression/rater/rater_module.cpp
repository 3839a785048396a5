/*
 * Wires the rater into the container and gives scripts a way to open it. The service is bound
 * under its interface as a singleton, so the model, the settings button and the script opener
 * reach the same instance.
 */
#include "progression/rater/rater_module.hpp"

#include "progression/rater/rater_mediators.hpp"
#include "services/config/config_registry.hpp"
#include "ui/windows/script_window_openers.hpp"

namespace vora {

void RaterModule::MapBindings() {
    GetInstance<ConfigRegistry>().Register<RaterConfig>();
    injectionBinder->Bind<RaterModel>().ToSingleton();
    injectionBinder->Bind<IRaterService>().To<AndroidRaterService>().ToSingleton();
    mediationBinder->Bind<RateButton>().To<RateButtonMediator>();
    mediationBinder->Bind<CloseRaterWindowButton>().To<CloseRaterWindowButtonMediator>();
    mediationBinder->Bind<OpenRaterButton>().To<OpenRaterButtonMediator>();
}

void RaterModule::Initialize() {
    // The service is made on first use: a context without windows never needs it.
    Injector* injector = injectionBinder;
    // The lambda holds the injector and looks the service up at each call; the returned connection
    // is kept in the module as scriptOpener_.
    scriptOpener_ = ScriptWindowOpeners::Add(
        "rater", [injector](const std::vector<std::string>&) { injector->Get<IRaterService>().ShowRater(); });
}

}  // namespace vora
