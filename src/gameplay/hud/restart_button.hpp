#pragma once
// The heads-up display's restart button.
#include "framework/views/vora_button.hpp"

namespace vora {

/// Plays the current level again.
class RestartButton : public VoraButton {
protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

}  // namespace vora
