#pragma once
// The rate-the-game window and its buttons: the rate button (opens the store page and marks the
// game as rated), the button that closes the window without rating, and the settings row that
// opens the window. Their mediators live with the rater's model (progression/rater).
#include "engine/di/mediation_binder.hpp"
#include "framework/views/vora_button.hpp"
#include "ui/windows/window.hpp"

namespace vora {

/// The window that asks the player to rate the game.
class RaterWindow : public Window {};

/// Rates the game: opens its store page.
class RateButton : public VoraButton {
protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

/// Closes the rater window it sits in without rating.
class CloseRaterWindowButton : public VoraButton {
public:
    /// The first window on the button's object or above it, none outside a window.
    Window* ParentWindow() const;

protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

/// Opens the rater window at the player's request (the settings window's row).
class OpenRaterButton : public VoraButton {
protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

}  // namespace vora
