#include "ui/layout/layout_container_module.hpp"

#include "ui/layout/layout_container_mediator.hpp"

namespace vora {

void LayoutContainerModule::MapBindings() {
    // BannerConfiguredSignal is the ads feature's (AdsModule), which sends it as a level loads.
    mediationBinder->Bind<LayoutContainerView>().To<LayoutContainerMediator>();
}

}  // namespace vora
