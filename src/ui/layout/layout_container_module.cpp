#include "ui/layout/layout_container_module.hpp"

#include "ui/layout/layout_container_mediator.hpp"

namespace vora {

void LayoutContainerModule::MapBindings() {
    injectionBinder->Bind<BannerConfiguredSignal>().ToSingleton();
    mediationBinder->Bind<LayoutContainerView>().To<LayoutContainerMediator>();
}

}  // namespace vora
