#pragma once
// Asks for the between-levels placement, dispatches ContinueGameplaySignal and closes the result window.
#include "economy/result/result_continue_button.hpp"
#include "economy/result/try_show_ad_signal.hpp"
#include "framework/views/vora_button_mediator.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "ui/windows/window_model.hpp"

namespace vora {

/// Drives the ResultContinueButton.
class ResultContinueButtonMediator : public VoraButtonMediator<ResultContinueButton> {
public:
    TryShowAdSignal* tryShowAd = nullptr;
    ContinueGameplaySignal* continueGameplay = nullptr;
    WindowModel* windowModel = nullptr;
    VORA_INJECT_DERIVED(VoraButtonMediator<ResultContinueButton>, tryShowAd, continueGameplay, windowModel)

    void OnClick() override;
};

}  // namespace vora
