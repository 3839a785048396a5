/*
 * Allows a single press of the spin offer: a flag is set before anything else happens, and
 * registering again reapplies it, so a used button stays gone.
 */
#include "economy/result/level_spin_button_mediator.hpp"

namespace vora {

void LevelSpinButtonMediator::OnRegister() {
    VoraButtonMediator<LevelSpinButton>::OnRegister();
    view->SetInteractable(!pressed_);
}

void LevelSpinButtonMediator::OnClick() {
    if (pressed_) return;
    pressed_ = true;
    view->SetInteractable(false);
    analyticsService->LogEvent(
        AnalyticsEvent::Create("LevelSpinClick").Parameter("isFree", spinModel->IsLevelSpinFree()));
    showSpinWindow->Dispatch(false);
}

}  // namespace vora
