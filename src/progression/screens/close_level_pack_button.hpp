#pragma once
// The close button of the level list.
#include "framework/views/signal_button_mediator.hpp"
#include "framework/views/vora_button.hpp"
#include "progression/packs/level_packs_signals.hpp"

namespace vora {

/// Closes the open level list.
class CloseLevelPackButton : public VoraButton {
protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

/// Dispatches HideLevelPackSignal on press.
using CloseLevelPackButtonMediator = SignalButtonMediator<CloseLevelPackButton, HideLevelPackSignal>;

}  // namespace vora
