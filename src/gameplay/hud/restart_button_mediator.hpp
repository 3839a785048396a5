#pragma once
// A press of the restart button plays the level again, with the default click feedback.
#include "framework/views/vora_button_mediator.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "gameplay/hud/restart_button.hpp"

namespace vora {

/// Mediator of RestartButton.
class RestartButtonMediator : public VoraButtonMediator<RestartButton> {
public:
    RestartGameplaySignal* restartGameplay = nullptr;
    VORA_INJECT_DERIVED(VoraButtonMediator<RestartButton>, restartGameplay)

    void OnClick() override { restartGameplay->Dispatch(); }
};

}  // namespace vora
