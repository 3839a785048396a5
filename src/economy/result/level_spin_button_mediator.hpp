#pragma once
// The level spin offer: one press reports "LevelSpinClick" and opens the spin window for a level
// spin; the button is gone afterwards.
#include "economy/result/level_spin_button.hpp"
#include "economy/spin/show_spin_window_signal.hpp"
#include "economy/spin/spin_model.hpp"
#include "framework/views/vora_button_mediator.hpp"
#include "services/analytics/ianalytics_service.hpp"

namespace vora {

/// Drives the LevelSpinButton.
class LevelSpinButtonMediator : public VoraButtonMediator<LevelSpinButton> {
public:
    ShowSpinWindowSignal* showSpinWindow = nullptr;
    SpinModel* spinModel = nullptr;
    IAnalyticsService* analyticsService = nullptr;
    VORA_INJECT_DERIVED(VoraButtonMediator<LevelSpinButton>, showSpinWindow, spinModel, analyticsService)

    void OnRegister() override;
    void OnClick() override;

private:
    bool pressed_ = false;
};

}  // namespace vora
