#include "economy/currency/currency_particles_mediator.hpp"

#include "economy/currency/economy_model.hpp"
#include "framework/utils/frame_routine_runner.hpp"
#include "gameplay/flow/vora_api.hpp"
#include "ui/windows/window_hidden_signal.hpp"
#include "ui/windows/window_model.hpp"

namespace vora {

void CurrencyParticlesMediator::OnRegister() {
    if (economyModel)
        connections +=
            economyModel->OnCurrencyRefresh.AddListener([this](int change) { OnCurrencyChanged(change); });
    if (windowHidden)
        connections += windowHidden->AddListener([this](Window*) {
            // The signal comes for a window being hidden, so the counter goes only when no other
            // window is left on top.
            if (!WindowOpen()) view->HideCurrency(true);
        });
}

void CurrencyParticlesMediator::OnRemove() {
    // The waiting routine points at this mediator.
    if (pending_) FrameRoutineRunner::Stop(pending_);
    pending_ = {};
}

bool CurrencyParticlesMediator::WindowOpen() const {
    return windowModel && windowModel->GetTop() != nullptr;
}

void CurrencyParticlesMediator::OnCurrencyChanged(int change) {
    if (change <= 0 || !view->IsActiveAndEnabled()) return;
    // On the shared runner: Animate restarts the view's own routines.
    if (pending_) FrameRoutineRunner::Stop(pending_);
    pending_ = FrameRoutineRunner::Run([](CurrencyParticlesMediator* self, int gained) -> Routine {
        co_await NextFrame();
        self->pending_ = {};
        // Under reduced motion no coins fly; the counter still shows the new amount.
        if (self->view->Exists())
            self->view->Animate(self->WindowOpen(), gained > kBurstThreshold && !VoraApi::ReducedMotion());
    }(this, change));
}

}  // namespace vora
