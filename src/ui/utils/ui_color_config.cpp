/*
 * Maps a colour type to its palette field, converted on each call.
 */
#include "ui/utils/ui_color_config.hpp"

namespace vora {

Color UIColorConfig::Get(ColorType type) const {
    switch (type) {
        case ColorType::Normal:
            return normalColor.ToColor();
        case ColorType::Accent:
            return accentColor.ToColor();
        case ColorType::CTA:
            return cta1Color.ToColor();
        case ColorType::CTA2:
            return cta2Color.ToColor();
        // Currency shares the final return, so a value outside the enum also yields the currency
        // colour.
        case ColorType::Currency:
            break;
    }
    return currency.ToColor();
}

}  // namespace vora
