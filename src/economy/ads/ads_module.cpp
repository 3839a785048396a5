/*
 * Wires the advertisement feature into its context. MapBindings pairs the interfaces with
 * singletons, so requesters and the model share one provider and one set of counters, and it ties
 * requests, gameplay loading and completion to commands. Initialize then resolves the model and
 * provider and keeps a focus listener for the module's life.
 */
#include "economy/ads/ads_module.hpp"

#include "economy/ads/ads_commands.hpp"
#include "economy/ads/ads_config.hpp"
#include "economy/ads/ads_model.hpp"
#include "economy/ads/no_ads_model.hpp"
#include "economy/ads/null_ads_provider_service.hpp"
#include "framework/utils/application_focus_manager.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "services/config/config_registry.hpp"
#include "ui/loader/async_loader_commands.hpp"

namespace vora {

void AdsModule::MapBindings() {
    GetInstance<ConfigRegistry>().Register<AdsConfig>();
    injectionBinder->Bind<IAdsProviderService>().To<NullAdsProviderService>().ToSingleton();
    injectionBinder->Bind<IAdsModel>().To<AdsModel>().ToSingleton();
    injectionBinder->Bind<AdShownSignal>().ToSingleton();
    injectionBinder->Bind<AdCompleteSignal>().ToSingleton();
    injectionBinder->Bind<AdsRemovedSignal>().ToSingleton();
    injectionBinder->Bind<BannerConfiguredSignal>().ToSingleton();
    BindSignalToCommand<TryShowAdSignal, TryShowAdCommand>();
    BindSignalToCommand<LoadingGameplaySignal, ConfigureBannerCommand>();
    // The loader an interstitial put up goes when the advertisement ends.
    BindSignalToCommand<AdCompleteSignal, HideAsyncLoaderCommand>();
}

void AdsModule::Initialize() {
    GetInstance<IAdsModel>().Init();
    GetInstance<IAdsProviderService>().Init();
    // Without a focus event no Focus request is made from here; Level requests are unaffected.
    if (Event<bool>* focus = ApplicationFocusManager::ApplicationFocusChanged()) {
        TryShowAdSignal* tryShowAd = &GetInstance<TryShowAdSignal>();
        focusListener_ = focus->AddListener([tryShowAd](bool focused) {
            // Losing focus arrives as false and is ignored, so leaving the application and coming
            // back dispatches one request, on the return.
            if (focused) tryShowAd->Dispatch(AdPlacement::Focus);
        });
    }
}

void NoAdsModule::MapBindings() {
    injectionBinder->Bind<NoAdsModel>().ToSingleton();
}

}  // namespace vora
