#pragma once
// The mediator of a button whose press only dispatches a signal without payload, with the default
// click sound and haptic. A feature names its button's mediator with an alias that says which
// signal the press sends, and binds the alias:
//
//   using RestartButtonMediator = SignalButtonMediator<RestartButton, RestartGameplaySignal>;
//   mediationBinder->Bind<RestartButton>().To<RestartButtonMediator>();
#include "framework/views/vora_button_mediator.hpp"

namespace vora {

/// Dispatches S on every press of a Button.
template <class Button, class S>
class SignalButtonMediator : public VoraButtonMediator<Button> {
    static_assert(
        requires(S & s) { s.Dispatch(); }, "the press dispatches a signal without payload");

public:
    /// The signal a press dispatches.
    S* signal = nullptr;
    VORA_INJECT_DERIVED(VoraButtonMediator<Button>, signal)

    void OnClick() override { signal->Dispatch(); }
};

}  // namespace vora
