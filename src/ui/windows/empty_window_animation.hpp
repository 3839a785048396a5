#pragma once
// No animation: for windows that animate their own content.
#include "ui/windows/iwindow_animation.hpp"

namespace vora {

/// Shows and hides at once; a hidden window goes at the end of the frame.
class EmptyWindowAnimation final : public IWindowAnimation {
public:
    float Show() override { return 0.0f; }
    float Hide() override { return 0.0f; }
};

}  // namespace vora
