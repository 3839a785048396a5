#pragma once
// Asks for the between-levels placement, dispatches RestartGameplaySignal and closes the result window.
#include "economy/result/result_restart_button.hpp"
#include "economy/result/try_show_ad_signal.hpp"
#include "framework/views/vora_button_mediator.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "ui/windows/window_model.hpp"

namespace vora {

/// Drives the ResultRestartButton.
class ResultRestartButtonMediator : public VoraButtonMediator<ResultRestartButton> {
public:
    TryShowAdSignal* tryShowAd = nullptr;
    RestartGameplaySignal* restartGameplay = nullptr;
    WindowModel* windowModel = nullptr;
    VORA_INJECT_DERIVED(VoraButtonMediator<ResultRestartButton>, tryShowAd, restartGameplay, windowModel)

    void OnClick() override;
};

}  // namespace vora
