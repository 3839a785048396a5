#pragma once
// Asks for the between-levels placement, dispatches RestartGameplaySignal and closes the result window.
#include "economy/result/leave_result_window.hpp"
#include "economy/result/result_restart_button.hpp"
#include "gameplay/flow/gameplay_signals.hpp"

namespace vora {

/// Drives the ResultRestartButton.
using ResultRestartButtonMediator = LeaveResultWindowMediator<ResultRestartButton, RestartGameplaySignal>;

}  // namespace vora
