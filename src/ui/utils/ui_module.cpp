/*
 * Works in two steps: MapBindings registers the palette config first, so that Initialize can fetch
 * it and bind it under the button interface.
 */
#include "ui/utils/ui_module.hpp"

#include "framework/views/button_palette.hpp"
#include "services/config/config_registry.hpp"
#include "ui/utils/ui_color_config.hpp"

namespace vora {

void UIModule::MapBindings() {
    injectionBinder->Get<ConfigRegistry>().Register<UIColorConfig>();
}

void UIModule::Initialize() {
    injectionBinder->Bind<IButtonPalette>().ToValue(injectionBinder->Get<UIColorConfig>());
}

}  // namespace vora
