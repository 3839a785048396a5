/*
 * Sets up localization for the context: the config type is registered, and the provider and model
 * are bound as singletons. The IsBound test leaves a provider bound earlier in place.
 */
#include "services/localization/localization_module.hpp"

#include "services/config/config_registry.hpp"
#include "services/localization/localization_config.hpp"
#include "services/localization/localization_model.hpp"
#include "services/localization/precise_locale_provider.hpp"

namespace vora {

void LocalizationModule::MapBindings() {
    GetInstance<ConfigRegistry>().Register<LocalizationConfig>();
    if (!injectionBinder->IsBound<ILanguageProvider>())
        injectionBinder->Bind<ILanguageProvider>().To<PreciseLocaleProvider>().ToSingleton();
    injectionBinder->Bind<LocalizationModel>().ToSingleton();
}

}  // namespace vora
