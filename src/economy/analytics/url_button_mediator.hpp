#pragma once
// Logs "UrlButtonClick" with the address whenever a link button is pressed; the button opens the
// link itself.
#include "framework/views/vora_button_mediator.hpp"
#include "services/analytics/ianalytics_service.hpp"
#include "ui/utils/url_button.hpp"

namespace vora {

/// Mediator of UrlButton.
class UrlButtonMediator : public VoraButtonMediator<UrlButton> {
public:
    IAnalyticsService* analyticsService = nullptr;
    VORA_INJECT_DERIVED(VoraButtonMediator<UrlButton>, analyticsService)

    void OnClick() override {
        analyticsService->LogEvent(AnalyticsEvent::Create("UrlButtonClick").Parameter("url", view->Url()));
    }
};

}  // namespace vora
