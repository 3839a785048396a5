#pragma once
// The level spin offer: one press opens the spin window for a level spin; the button is gone
// afterwards.
#include "economy/result/level_spin_button.hpp"
#include "economy/spin/show_spin_window_signal.hpp"
#include "framework/views/vora_button_mediator.hpp"

namespace vora {

/// Drives the LevelSpinButton.
class LevelSpinButtonMediator : public VoraButtonMediator<LevelSpinButton> {
public:
    ShowSpinWindowSignal* showSpinWindow = nullptr;
    VORA_INJECT_DERIVED(VoraButtonMediator<LevelSpinButton>, showSpinWindow)

    void OnRegister() override;
    void OnClick() override;

private:
    bool pressed_ = false;
};

}  // namespace vora
