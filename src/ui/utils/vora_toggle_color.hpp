#pragma once
#include "ui/utils/ui_color.hpp"

namespace vora {

/// Sets the active colour of the switch on its object to the palette's accent colour.
class VoraToggleColor : public UIColor {
public:
    void Apply() override;

protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

}  // namespace vora
