/*
 * Leaves the result window through the shared routine, passing the continue signal as its middle
 * step.
 */
#include "economy/result/result_continue_button_mediator.hpp"

#include "economy/result/leave_result_window.hpp"

namespace vora {

void ResultContinueButtonMediator::OnClick() {
    // The callback captures this pointer rather than the mediator, which the ad signal may have
    // torn down by then.
    auto* signal = continueGameplay;
    LeaveResultWindow(view->Object(), *windowModel, *tryShowAd, [signal] { signal->Dispatch(); });
}

}  // namespace vora
