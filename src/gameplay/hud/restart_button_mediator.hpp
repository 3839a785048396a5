#pragma once
// A press of the restart button plays the level again, with the default click feedback.
#include "framework/views/signal_button_mediator.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "gameplay/hud/restart_button.hpp"

namespace vora {

/// Mediator of RestartButton.
using RestartButtonMediator = SignalButtonMediator<RestartButton, RestartGameplaySignal>;

}  // namespace vora
