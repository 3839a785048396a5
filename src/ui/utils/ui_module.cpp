#include "ui/utils/ui_module.hpp"

#include "framework/views/button_palette.hpp"
#include "services/config/config_registry.hpp"
#include "ui/utils/ui_color_config.hpp"

namespace vora {

void UIModule::MapBindings() {
    if (ConfigRegistry* registry = injectionBinder->TryGet<ConfigRegistry>())
        registry->Register<UIColorConfig>();
}

void UIModule::Initialize() {
    if (UIColorConfig* palette = injectionBinder->TryGet<UIColorConfig>())
        injectionBinder->Bind<IButtonPalette>().ToValue(*palette);
}

}  // namespace vora
