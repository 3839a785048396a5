#pragma once
// The interface palette: a config asset ("config/UIColorConfig.json"). It also serves the
// framework's buttons their call-to-action colour.
#include "framework/views/button_palette.hpp"
#include "services/config/abstract_config.hpp"
#include "ui/utils/color_type.hpp"
#include "ui/utils/config_color.hpp"

namespace vora {

/// The palette colours of the interface.
class UIColorConfig : public AbstractConfig, public IButtonPalette {
public:
    ConfigColor normalColor;
    ConfigColor accentColor;
    ConfigColor cta1Color;
    ConfigColor cta2Color;
    ConfigColor currency;
    VORA_CONFIG(UIColorConfig, normalColor, accentColor, cta1Color, cta2Color, currency)

    Color Cta1Color() const override { return cta1Color.ToColor(); }
    /// The palette colour of a type.
    Color Get(ColorType type) const;
};

}  // namespace vora
