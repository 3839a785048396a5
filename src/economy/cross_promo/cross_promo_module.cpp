/*
 * Wires the cross promotion into the container in two steps. MapBindings registers the
 * configuration, the model and the mediators; Initialize then fills the model's dependencies and
 * starts it.
 */
#include "economy/cross_promo/cross_promo_module.hpp"

#include <memory>

#include "economy/cross_promo/cross_promo_config.hpp"
#include "economy/cross_promo/cross_promo_mediators.hpp"
#include "economy/cross_promo/cross_promo_model.hpp"
#include "engine/platform/preferences_store.hpp"
#include "services/config/config_registry.hpp"
#include "ui/windows/script_window_openers.hpp"
#include "ui/windows/window_factory.hpp"

namespace vora {

void CrossPromoModule::MapBindings() {
    GetInstance<ConfigRegistry>().Register<CrossPromoConfig>();
    injectionBinder->Bind<CrossPromoModel>().ToValue(
        std::make_unique<CrossPromoModel>(GetInstance<PreferencesStore>()));
    mediationBinder->Bind<CrossPromoPlacementView>().To<CrossPromoPlacementMediator>();
    mediationBinder->Bind<MarketCrossPromoPlacementView>().To<MarketCrossPromoPlacementMediator>();
}

void CrossPromoModule::Initialize() {
    CrossPromoModel& model = GetInstance<CrossPromoModel>();
    // Injection has to precede Init, which would otherwise find no configuration to listen to and
    // no injector to reach the image cache.
    injectionBinder->InjectInto(model);
    model.Init();
    Injector* injector = injectionBinder;
    scriptOpener_ = ScriptWindowOpeners::Add("crossPromo", [injector](const std::vector<std::string>&) {
        // Goes straight to the factory, past TryShowInterstitial, so the day's limit is neither
        // checked nor recorded.
        injector->Get<WindowFactory>().CreateWindow<CrossPromoWindow>().Show();
    });
}

}  // namespace vora
