#include "progression/rater/rater_module.hpp"

#include "progression/rater/rater_mediators.hpp"
#include "services/config/config_registry.hpp"

namespace vora {

void RaterModule::MapBindings() {
    GetInstance<ConfigRegistry>().Register<RaterConfig>();
    injectionBinder->Bind<RaterModel>().ToSingleton();
    injectionBinder->Bind<IRaterService>().To<AndroidRaterService>().ToSingleton();
    mediationBinder->Bind<RateButton>().To<RateButtonMediator>();
    mediationBinder->Bind<CloseRaterWindowButton>().To<CloseRaterWindowButtonMediator>();
    mediationBinder->Bind<OpenRaterButton>().To<OpenRaterButtonMediator>();
}

}  // namespace vora
