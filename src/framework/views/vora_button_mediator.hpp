#pragma once
// The mediator base of buttons: a click first runs the mediator's OnClick, then its click
// feedback (PlayClickSFX). A mediator overrides PlayClickSFX with an empty body to make its
// button silent. A button whose press only dispatches a signal takes SignalButtonMediator
// (signal_button_mediator.hpp); one that does more writes its OnClick, for example:
//
//   class LevelSpinButtonMediator : public VoraButtonMediator<LevelSpinButton> {
//   public:
//       ShowSpinWindowSignal* showSpinWindow = nullptr;
//       VORA_INJECT_DERIVED(VoraButtonMediator<LevelSpinButton>, showSpinWindow)
//       void OnClick() override { showSpinWindow->Dispatch(false); }
//   };
#include <type_traits>

#include "engine/core/event.hpp"
#include "engine/di/injector.hpp"
#include "framework/core/vora_mediator.hpp"
#include "framework/views/button_feedback.hpp"
#include "framework/views/vora_button.hpp"

namespace vora {

/// Mediator of a button type T.
template <class T>
class VoraButtonMediator : public VoraMediator<T> {
    static_assert(std::is_base_of_v<VoraButton, T>, "a button mediator drives a VoraButton");

public:
    /// Click sound and haptic; the container's IButtonFeedback, or the silent one.
    IButtonFeedback* feedback = nullptr;

    template <class Visitor>
    void Inject(Visitor& visitor) {
        VoraMediator<T>::Inject(visitor);
        Injector* injector = nullptr;
        visitor(injector);
        // The gallery's context has no sounds.
        feedback = injector ? injector->TryGet<IButtonFeedback>() : nullptr;
        if (!feedback) feedback = &NullButtonFeedback::Shared();
    }

    void OnRegister() override {
        click_ = this->view->OnClick.AddListener([this] { OnClick(); });
        sound_ = this->view->OnClick.AddListener([this] { PlayClickSFX(); });
    }
    void OnRemove() override {
        // Through the connections, which stay safe even when the view is already gone.
        click_.Disconnect();
        sound_.Disconnect();
    }
    /// What a click of the view does.
    virtual void OnClick() = 0;
    /// The click sound without delay and the default haptic.
    virtual void PlayClickSFX() {
        if (!feedback) return;
        feedback->PlayClickSound();
        feedback->TriggerHaptic();
    }

private:
    Connection click_;
    Connection sound_;
};

}  // namespace vora
