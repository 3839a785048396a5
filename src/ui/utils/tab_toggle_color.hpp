#pragma once
#include "ui/utils/ui_color.hpp"

namespace vora {

/// Gives the tab toggle on its object (an ITabToggleColors) the palette's normal and accent colours.
class TabToggleColor : public UIColor {
public:
    void Apply() override;

protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

}  // namespace vora
