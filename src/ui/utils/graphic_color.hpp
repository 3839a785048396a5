#pragma once
#include "ui/utils/color_type.hpp"
#include "ui/utils/ui_color.hpp"

namespace vora {

/// Gives the graphic on its object the palette colour of colorType (Currency leaves it as is).
class GraphicColor : public UIColor {
public:
    ColorType colorType = ColorType::Normal;

    void Apply() override;

protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

}  // namespace vora
