#include "services/config/config_module.hpp"

#include <memory>
#include <string>

#include "engine/core/log.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/platform/resources.hpp"
#include "services/config/config_changed_signal.hpp"
#include "services/config/config_model.hpp"
#include "services/config/config_overrides.hpp"
#include "services/config/config_registry.hpp"
#include "services/config/null_remote_config_service.hpp"
#include "services/config/remote_config_dependency_check.hpp"
#include "services/config/remote_config_service.hpp"
#include "services/config/remote_config_settings.hpp"

namespace vora {
namespace {

bool DependenciesUsable(Injector& injector) {
    // A platform may lend a check of what the remote service needs; without one it is usable.
    RemoteConfigDependencyCheck* check = injector.TryGet<RemoteConfigDependencyCheck>();
    return !check || check->Check();
}

}  // namespace

void ConfigModule::MapBindings() {
    // Features register their config classes in their own MapBindings, after this one.
    injectionBinder->Bind<ConfigRegistry>().ToSingleton();
    injectionBinder->Bind<ConfigModel>().ToSingleton();

    // Bound only when the game is given an endpoint; without one the configs stay local.
    const RemoteConfigSettings* found = injectionBinder->TryGet<RemoteConfigSettings>();
    const RemoteConfigSettings settings = found ? *found : RemoteConfigSettings{};
    bool useRemote = !settings.endpoint.empty() && DependenciesUsable(*injectionBinder);
    if (useRemote) {
        if (std::string refused = ValidateRemoteConfigEndpoint(settings.endpoint); !refused.empty()) {
            Log::Error("[Config] Remote config endpoint refused: " + refused + ".");
            useRemote = false;
        }
    }
    if (useRemote) {
        injectionBinder->Bind<IRemoteConfigService>().ToValue(
            std::make_unique<RemoteConfigService>(settings, &GetInstance<PreferencesStore>()));
    } else {
        injectionBinder->Bind<IRemoteConfigService>().To<NullRemoteConfigService>().ToSingleton();
    }
    injectionBinder->Bind<ConfigChangedSignal>().ToSingleton();
}

void ConfigModule::Initialize() {
    ConfigModel& model = GetInstance<ConfigModel>();
    model.SetResources(GetInstance<Resources>());
    // The game binds the run's overrides (--config-override) when it has any.
    if (const ConfigOverrides* overrides = injectionBinder->TryGet<ConfigOverrides>())
        model.SetOverrides(*overrides);
    model.Init();
    ConfigRegistry& registry = GetInstance<ConfigRegistry>();
    for (AbstractConfig* config : model.GetAllConfigs()) {
        if (const ConfigType* type = registry.Find(typeid(*config))) type->bind(*injectionBinder, *config);
    }
}

}  // namespace vora
