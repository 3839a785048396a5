#include "progression/packs/level_packs_module.hpp"

#include <memory>

#include "engine/platform/preferences_store.hpp"
#include "engine/platform/resources.hpp"
#include "progression/packs/level_packs_config.hpp"
#include "progression/packs/level_packs_model.hpp"
#include "progression/packs/level_packs_signals.hpp"
#include "progression/packs/pack_unlock_policy.hpp"
#include "progression/packs/show_level_pack_locked_command.hpp"
#include "services/config/config_registry.hpp"

namespace vora {
namespace {

template <class S>
void BindSignal(Injector& injector) {
    // A signal already bound (a command was added to it earlier) keeps its listeners.
    if (!injector.IsBound<S>()) injector.Bind<S>().ToSingleton();
}

}  // namespace

void LevelPacksModule::MapBindings() {
    GetInstance<ConfigRegistry>().Register<LevelPacksConfig>();
    // The pack economy feature binds its own policy later in the start-up.
    if (!injectionBinder->IsBound<IPackUnlockPolicy>()) {
        injectionBinder->Bind<IPackUnlockPolicy>().To<ProgressionUnlocksEveryPack>().ToSingleton();
    }
    BindSignal<ShowLevelPackSignal>(*injectionBinder);
    BindSignal<HideLevelPackSignal>(*injectionBinder);
    BindSignal<SetLevelPackInfoRefreshPauseSignal>(*injectionBinder);
    BindSignal<LevelPackUnlockedSignal>(*injectionBinder);
    BindSignalToCommand<ShowLevelPackLockedSignal, ShowLevelPackLockedCommand>();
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
