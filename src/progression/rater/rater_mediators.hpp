#pragma once
// The mediators of the rater's buttons: rate (the store page, marked as rated), close without
// rating (both report "Rate_Message" with whether the player rated), and the settings row that opens the
// rater window at the player's request (whatever the offer limits say: the player asked).
#include "framework/views/vora_button_mediator.hpp"
#include "progression/rater/rater_model.hpp"
#include "progression/rater/rater_service.hpp"
#include "services/analytics/ianalytics_service.hpp"
#include "ui/rater/rater_views.hpp"
#include "ui/windows/window_model.hpp"

namespace vora {

/// Rates the game.
class RateButtonMediator : public VoraButtonMediator<RateButton> {
public:
    RaterModel* raterModel = nullptr;
    IAnalyticsService* analyticsService = nullptr;
    VORA_INJECT_DERIVED(VoraButtonMediator<RateButton>, raterModel, analyticsService)

    void OnClick() override {
        analyticsService->LogEvent(AnalyticsEvent::Create("Rate_Message").Parameter("successful", true));
        raterModel->RateClicked();
    }
};

/// Hides the button's window.
class CloseRaterWindowButtonMediator : public VoraButtonMediator<CloseRaterWindowButton> {
public:
    WindowModel* windowModel = nullptr;
    IAnalyticsService* analyticsService = nullptr;
    VORA_INJECT_DERIVED(VoraButtonMediator<CloseRaterWindowButton>, windowModel, analyticsService)

    void OnClick() override {
        analyticsService->LogEvent(AnalyticsEvent::Create("Rate_Message").Parameter("successful", false));
        windowModel->Hide(view->ParentWindow());
    }
};

/// Opens the rater window.
class OpenRaterButtonMediator : public VoraButtonMediator<OpenRaterButton> {
public:
    IRaterService* raterService = nullptr;
    VORA_INJECT_DERIVED(VoraButtonMediator<OpenRaterButton>, raterService)

    void OnClick() override { raterService->ShowRater(); }
};

}  // namespace vora
