#include "progression/packs/level_packs_module.hpp"

#include <memory>

#include "engine/platform/preferences_store.hpp"
#include "engine/platform/resources.hpp"
#include "progression/packs/level_packs_config.hpp"
#include "progression/packs/level_packs_model.hpp"
#include "progression/packs/level_packs_signals.hpp"
#include "progression/packs/pack_unlock_policy.hpp"
#include "services/config/config_registry.hpp"

namespace vora {

void LevelPacksModule::MapBindings() {
    GetInstance<ConfigRegistry>().Register<LevelPacksConfig>();
    // IPackUnlockPolicy and the locked-pack window (ShowLevelPackLockedSignal's command) are the pack
    // economy's (LevelPackEconomyModule).
    injectionBinder->Bind<ShowLevelPackSignal>().ToSingleton();
    injectionBinder->Bind<HideLevelPackSignal>().ToSingleton();
    injectionBinder->Bind<SetLevelPackInfoRefreshPauseSignal>().ToSingleton();
    injectionBinder->Bind<LevelPackUnlockedSignal>().ToSingleton();
    injectionBinder->Bind<ShowLevelPackLockedSignal>().ToSingleton();
    // Made now, so the save is read before any later module's start-up step; injected in Initialize,
    // once the configs are bound.
    injectionBinder->Bind<LevelPacksModel>().ToValue(
        std::make_unique<LevelPacksModel>(GetInstance<PreferencesStore>()));
}

void LevelPacksModule::Initialize() {
    GetInstance<LevelPacksConfig>().Load(GetInstance<Resources>());
    injectionBinder->InjectInto(GetInstance<LevelPacksModel>());
}

}  // namespace vora
