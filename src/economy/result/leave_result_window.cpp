#include "economy/result/leave_result_window.hpp"

#include <memory>

#include "economy/result/result_window.hpp"

namespace vora {

void LeaveResultWindow(SceneObject& button, WindowModel& model, TryShowAdSignal& tryShowAd,
                       const std::function<void()>& then) {
    // Only locals are used once the signals have run: they may destroy the window and its buttons.
    WindowModel* windows = &model;
    ResultWindow* window = button.GetComponentInParent<ResultWindow>();
    const std::weak_ptr<const void> windowAlive = window ? window->LifeWatch() : std::weak_ptr<const void>();
    tryShowAd.Dispatch(AdPlacement::Level);
    then();
    if (window && !windowAlive.expired())
        windows->Hide(window);
    else
        windows->Hide<ResultWindow>();
}

}  // namespace vora
