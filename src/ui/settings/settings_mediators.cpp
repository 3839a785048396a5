/*
 * Carries presses on the settings rows to their models and the models' state back to the rows. A
 * click writes to the model and leaves the view alone; the listener added in OnRegister redraws
 * the row.
 */
#include "ui/settings/settings_mediators.hpp"

namespace vora {

void SettingsButtonMediator::OnClick() {
    windowFactory->CreateWindow<SettingsWindow>().Show();
}

void HapticsToggleMediator::OnRegister() {
    changed_ = hapticsModel->OnHapticsChanged.AddListener(
        [this] { view->SetActive(hapticsModel->HapticsEnabled()); });
    VoraButtonMediator<HapticsToggle>::OnRegister();
    // The listener covers later changes; this call shows the value the model already holds.
    view->SetActive(hapticsModel->HapticsEnabled());
}

void HapticsToggleMediator::OnRemove() {
    changed_.Disconnect();
    VoraButtonMediator<HapticsToggle>::OnRemove();
}

void HapticsToggleMediator::OnClick() {
    hapticsModel->SetHapticsEnabled(!hapticsModel->HapticsEnabled());
}

void ReducedMotionToggleMediator::OnRegister() {
    changed_ = reducedMotionModel->OnChanged.AddListener(
        [this] { view->SetActive(reducedMotionModel->ReducedMotion()); });
    VoraButtonMediator<ReducedMotionToggle>::OnRegister();
    view->SetActive(reducedMotionModel->ReducedMotion());
}

void ReducedMotionToggleMediator::OnRemove() {
    // The listener captures this mediator, so it is cut before the base class tears down.
    changed_.Disconnect();
    VoraButtonMediator<ReducedMotionToggle>::OnRemove();
}

void ReducedMotionToggleMediator::OnClick() {
    reducedMotionModel->SetReducedMotion(!reducedMotionModel->ReducedMotion());
}

}  // namespace vora
