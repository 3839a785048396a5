#pragma once
// A press of the restart button plays the level again, with the default click feedback. While the
// board shows no level (a generated level on its way, or none to be had) the button takes no
// press: there is nothing to restart. The R key presses it.
#include "framework/views/vora_button_mediator.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "gameplay/hud/gameplay_input_map.hpp"
#include "gameplay/hud/restart_button.hpp"

namespace vora {

/// Mediator of RestartButton.
class RestartButtonMediator : public VoraButtonMediator<RestartButton> {
public:
    RestartGameplaySignal* restartGameplay = nullptr;
    LevelShownSignal* levelShown = nullptr;
    GameplayInputMap* inputMap = nullptr;
    VORA_INJECT_DERIVED(VoraButtonMediator<RestartButton>, restartGameplay, levelShown, inputMap)

    void OnRegister() override {
        connections += levelShown->AddListener([this](bool shown) { view->SetInteractable(shown); });
        connections +=
            inputMap->Bind({Key::R}, "RestartButtonMediator", [this] { PressButtonFromKey(*view); });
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
