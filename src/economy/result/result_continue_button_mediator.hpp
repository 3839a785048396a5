#pragma once
// Asks for the between-levels placement, dispatches ContinueGameplaySignal and closes the result window.
#include "economy/result/leave_result_window.hpp"
#include "economy/result/result_continue_button.hpp"
#include "gameplay/flow/gameplay_signals.hpp"

namespace vora {

/// Drives the ResultContinueButton.
using ResultContinueButtonMediator = LeaveResultWindowMediator<ResultContinueButton, ContinueGameplaySignal>;

}  // namespace vora
