#pragma once
// The full-screen button over a won level: a press opens the level's result window at once
// (economy/result drives it).
#include "framework/views/vora_button.hpp"

namespace vora {

/// Covers the gameplay tab while the level is won.
class GameplayContinueButton : public VoraButton {
protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

}  // namespace vora
