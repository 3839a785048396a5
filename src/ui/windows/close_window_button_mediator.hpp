#pragma once
// Hides the close button's window on a click.
#include "framework/core/vora_mediator.hpp"
#include "ui/windows/close_window_button.hpp"
#include "ui/windows/window_model.hpp"

namespace vora {

/// Drives a CloseWindowButton.
class CloseWindowButtonMediator : public VoraMediator<CloseWindowButton> {
public:
    WindowModel* windowModel = nullptr;
    VORA_INJECT_DERIVED(VoraMediator<CloseWindowButton>, windowModel)

    void OnRegister() override;
};

}  // namespace vora
