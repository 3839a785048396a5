/*
 * Leaves the result window through the shared routine, passing the restart signal as its middle
 * step.
 */
#include "economy/result/result_restart_button_mediator.hpp"

#include "economy/result/leave_result_window.hpp"

namespace vora {

void ResultRestartButtonMediator::OnClick() {
    // The callback captures this pointer rather than the mediator, which the ad signal may have
    // torn down by then.
    auto* signal = restartGameplay;
    LeaveResultWindow(view->Object(), *windowModel, *tryShowAd, [signal] { signal->Dispatch(); });
}

}  // namespace vora
