/*
 * Wires the skins feature into the binders and brings its model to life. MapBindings registers the
 * configuration, builds the model around the preferences store and ties the signals to their
 * commands. Initialize then works on the model bound there, so it depends on MapBindings having
 * run, and ends by giving the gameplay facade its first set of skins.
 */
#include "economy/skins/skins_module.hpp"

#include <memory>

#include "economy/skins/skin_commands.hpp"
#include "economy/skins/skins_config.hpp"
#include "economy/skins/skins_model.hpp"
#include "economy/skins/skins_shop_views.hpp"
#include "economy/skins/skins_signals.hpp"
#include "engine/platform/preferences_store.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "gameplay/flow/restart_gameplay_command.hpp"
#include "services/config/config_registry.hpp"

namespace vora {

void SkinsModule::MapBindings() {
    GetInstance<ConfigRegistry>().Register<SkinsConfig>();
    injectionBinder->Bind<ToggleSkinSignal>().ToSingleton();
    injectionBinder->Bind<SkinUnlockedSignal>().ToSingleton();
    injectionBinder->Bind<ActiveSkinChangedSignal>().ToSingleton();
    injectionBinder->Bind<RefreshSkinUISignal>().ToSingleton();
    injectionBinder->Bind<SkinsModel>().ToValue(
        std::make_unique<SkinsModel>(GetInstance<PreferencesStore>()));

    BindSignalToCommand<ToggleSkinSignal, ToggleSkinCommand>();
    // The facade first, so that the restarted level reads the new skin.
    BindSignalToCommand<ActiveSkinChangedSignal, SetVoraApiCurrentSkinCommand>();
    BindSignalToCommand<ActiveSkinChangedSignal, RestartGameplayCommand>();
    BindSignalToCommand<LoadingGameplaySignal, SetVoraApiCurrentSkinCommand>();

    mediationBinder->Bind<SkinsShopView>().To<SkinsShopMediator>();
    mediationBinder->Bind<SkinsCategoryView>().To<SkinsCategoryMediator>();
    mediationBinder->Bind<SkinShopItemButton>().To<SkinShopItemButtonMediator>();
}

void SkinsModule::Initialize() {
    // The config is bound once the config module has initialised, before this module.
    SkinsModel& model = GetInstance<SkinsModel>();
    // The model was constructed by hand with just the preferences store, so its injected fields
    // are filled here, before Initialize and GetActiveSkins run on it.
    injectionBinder->InjectInto(model);
    model.Initialize();
    VoraApi::currentSkin = model.GetActiveSkins();
}

}  // namespace vora
