#include "economy/spin/spin_window_mediator.hpp"

#include "economy/spin/spin_needle.hpp"
#include "engine/runtime/scene_object.hpp"
#include "framework/utils/pending_work.hpp"

namespace vora {

void SpinWindowMediator::OnRegister() {
    if (view->needle) view->needle->sounds = spinSounds;
    stopped_ = view->OnSpinComplete.AddListener([this] {
        // A double already paid leaves nothing more to offer.
        view->canDouble = view->canDouble && adsModel && adsModel->CanShow(AdPlacement::DoubleSpin);
        view->RefreshDouble();
        if (spinModel->SpinNumber() == view->spinNumber) spinModel->ClaimPrize();
    });
}

void SpinWindowMediator::OnRemove() {
    stopped_.Disconnect();
    // The prize was fixed when the window was made: it is paid even when the window goes first
    // (unless a later window has started a spin of its own meanwhile).
    if (spinModel && spinModel->SpinNumber() == view->spinNumber) spinModel->ClaimPrize();
}

void SpinDoubleButtonMediator::OnRegister() {
    VoraButtonMediator<SpinDoubleButton>::OnRegister();
    view->SetInteractable(adsModel && adsModel->CanShow(AdPlacement::DoubleSpin));
    completion_ = adComplete->AddListener([this](const AdResultData& data) { OnAdComplete(data); });
}

void SpinDoubleButtonMediator::OnRemove() {
    completion_.Disconnect();
    VoraButtonMediator<SpinDoubleButton>::OnRemove();
}

void SpinDoubleButtonMediator::OnClick() {
    if (requested_ || !adsModel || !adsModel->CanShow(AdPlacement::DoubleSpin)) return;
    requested_ = true;
    view->SetInteractable(false);
    if (!adsModel->TryShowAd(AdPlacement::DoubleSpin)) {
        requested_ = false;
        view->SetInteractable(adsModel->CanShow(AdPlacement::DoubleSpin));
    }
}

void SpinDoubleButtonMediator::OnAdComplete(const AdResultData& data) {
    if (data.placement != AdPlacement::DoubleSpin || !requested_ || completed_) return;
    completed_ = true;
    auto* window = view->Object().GetComponentInParent<SpinWindow>();
    if (data.result == AdResult::Finished && window && spinModel->SpinNumber() == window->spinNumber)
        spinModel->DoublePrize();
    if (!window) return;
    window->canDouble = false;
    window->StartRoutine(HideLater(window, windowModel));
}

Routine SpinDoubleButtonMediator::HideLater(SpinWindow* window, WindowModel* windowModel) {
    PendingWork::Scope pending;
    // The player sees where the wheel stopped before the window goes.
    co_await WaitUntil([window] { return window->HasStopped(); });
    co_await WaitForSeconds(kHideDelay);
    windowModel->Hide(window);
}

}  // namespace vora
