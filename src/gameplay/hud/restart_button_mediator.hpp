#pragma once
// A press of the restart button plays the level again, with the default click feedback. While the
// board shows no level (a generated level on its way, or none to be had) the button takes no
// press: there is nothing to restart.
#include "framework/views/vora_button_mediator.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "gameplay/hud/restart_button.hpp"

namespace vora {

/// Mediator of RestartButton.
class RestartButtonMediator : public VoraButtonMediator<RestartButton> {
public:
    RestartGameplaySignal* restartGameplay = nullptr;
    LevelShownSignal* levelShown = nullptr;
    VORA_INJECT_DERIVED(VoraButtonMediator<RestartButton>, restartGameplay, levelShown)

    void OnRegister() override {
        connections += levelShown->AddListener([this](bool shown) { view->SetInteractable(shown); });
        VoraButtonMediator<RestartButton>::OnRegister();
        // Made with the heads-up display, before the first level is shown.
        view->SetInteractable(false);
    }
    void OnRemove() override {
        connections.Clear();
        VoraButtonMediator<RestartButton>::OnRemove();
    }
    void OnClick() override { restartGameplay->Dispatch(); }
};

}  // namespace vora
