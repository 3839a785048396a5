#pragma once
// The quit confirmation: the window, the button that opens it (on the gameplay tab it has no
// picture and takes only the back key) and the window's button that quits the application.
#include "engine/di/mediation_binder.hpp"
#include "framework/views/vora_button.hpp"
#include "ui/windows/window.hpp"

namespace vora {

/// Asks whether to quit; a touch beside it or the back key cancels.
class QuitGameWindow : public Window {
public:
    QuitGameWindow() { hideOnFadeClick = true; }
};

/// Opens the quit window.
class TryQuitGameButon : public VoraButton {
protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

/// Quits the application.
class CloseAppButton : public VoraButton {
protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

}  // namespace vora
