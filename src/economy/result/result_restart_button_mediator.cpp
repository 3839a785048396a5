#include "economy/result/result_restart_button_mediator.hpp"

#include <memory>

#include "economy/result/result_window.hpp"

namespace vora {

void ResultRestartButtonMediator::OnClick() {
    // The signals may tear the window (and this mediator with it) down, so only locals are used
    // after the first dispatch.
    WindowModel* model = windowModel;
    RestartGameplaySignal* signal = restartGameplay;
    ResultWindow* window = view->Object().GetComponentInParent<ResultWindow>();
    const std::weak_ptr<const void> windowAlive = window ? window->LifeWatch() : std::weak_ptr<const void>();
    tryShowAd->Dispatch(AdPlacement::Level);
    signal->Dispatch();
    if (window && !windowAlive.expired())
        model->Hide(window);
    else
        model->Hide<ResultWindow>();
}

}  // namespace vora
