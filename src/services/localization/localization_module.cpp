#include "services/localization/localization_module.hpp"

#include "services/config/config_registry.hpp"
#include "services/localization/localization_config.hpp"
#include "services/localization/localization_model.hpp"
#include "services/localization/precise_locale_provider.hpp"

namespace vora {

void LocalizationModule::MapBindings() {
    GetInstance<ConfigRegistry>().Register<LocalizationConfig>();
    // The device's language; the game replaces the provider with the one of its --lang (app/game_boot).
    injectionBinder->Bind<ILanguageProvider>().To<PreciseLocaleProvider>().ToSingleton();
    injectionBinder->Bind<LocalizationModel>().ToSingleton();
}

}  // namespace vora
