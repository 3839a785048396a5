#pragma once
// What the result window's continue and restart buttons share: a press asks for the between-levels
// placement, dispatches the button's signal and closes the result window.
#include <functional>

#include "economy/ads/try_show_ad_signal.hpp"
#include "engine/runtime/scene_object.hpp"
#include "framework/views/signal_button_mediator.hpp"
#include "ui/windows/window_model.hpp"

namespace vora {

/// Asks for the between-levels placement, runs `then` (a signal that may tear the window and the
/// caller down) and closes the result window around `button`.
void LeaveResultWindow(SceneObject& button, WindowModel& model, TryShowAdSignal& tryShowAd,
                       const std::function<void()>& then);

/// Mediator of a result window button that leaves the window with S.
template <class Button, class S>
class LeaveResultWindowMediator : public SignalButtonMediator<Button, S> {
    using Base = SignalButtonMediator<Button, S>;

public:
    TryShowAdSignal* tryShowAd = nullptr;
    WindowModel* windowModel = nullptr;
    VORA_INJECT_DERIVED(Base, tryShowAd, windowModel)

    void OnClick() override {
        S* sent = this->signal;
        LeaveResultWindow(this->view->Object(), *windowModel, *tryShowAd, [sent] { sent->Dispatch(); });
    }
};

}  // namespace vora
