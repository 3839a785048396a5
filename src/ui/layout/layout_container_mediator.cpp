/*
 * Resizes the menus' container on each banner signal: shown means not full screen.
 */
#include "ui/layout/layout_container_mediator.hpp"

namespace vora {

void LayoutContainerMediator::OnRegister() {
    connections += bannerConfigured->AddListener([this](bool shown) { view->SetScreenSize(!shown); });
}

}  // namespace vora
