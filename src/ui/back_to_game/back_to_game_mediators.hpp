#pragma once
// The back-to-game notice's mediators: the panel follows the two signals (hidden at once when it is
// made), its button hides it and returns to the gameplay tab, its close button hides it.
#include "engine/di/mediator.hpp"
#include "framework/core/vora_mediator.hpp"
#include "framework/views/vora_button_mediator.hpp"
#include "services/analytics/ianalytics_service.hpp"
#include "ui/back_to_game/back_to_game_signals.hpp"
#include "ui/back_to_game/back_to_game_views.hpp"
#include "ui/tabs/tab_model.hpp"
#include "ui/tabs/tab_signals.hpp"
#include "ui/tabs/tab_type.hpp"

namespace vora {

/// Mediator of BackToGameView.
class BackToGameMediator : public VoraMediator<BackToGameView> {
public:
    ShowBackToGameSignal* showBackToGame = nullptr;
    HideBackToGameSignal* hideBackToGame = nullptr;
    VORA_INJECT_DERIVED(VoraMediator<BackToGameView>, showBackToGame, hideBackToGame)

    void OnRegister() override {
        connections += showBackToGame->AddListener([this] { view->Show(true); });
        connections += hideBackToGame->AddListener([this] {
            if (view->Shown()) view->Hide(true);
        });
        view->Hide(false);
    }
    void OnRemove() override { connections.Clear(); }
};

/// Logs `name` with the tab the notice is shown over.
inline void LogBackToGameEvent(IAnalyticsService& analyticsService, const TabModel& tabModel,
                               const char* name) {
    analyticsService.LogEvent(
        AnalyticsEvent::Create(name).Parameter("tab", TabTypeName(tabModel.CurrentTab())));
}

/// Hides the notice and returns to the gameplay tab ("BackToGameClick").
class BackToGameButtonMediator : public VoraButtonMediator<BackToGameButton> {
public:
    HideBackToGameSignal* hideBackToGame = nullptr;
    ShowTabSignal* showTab = nullptr;
    TabModel* tabModel = nullptr;
    IAnalyticsService* analyticsService = nullptr;
    VORA_INJECT_DERIVED(VoraButtonMediator<BackToGameButton>, hideBackToGame, showTab, tabModel,
                        analyticsService)

    void OnClick() override {
        LogBackToGameEvent(*analyticsService, *tabModel, "BackToGameClick");
        hideBackToGame->Dispatch();
        showTab->Dispatch(TabType::Gameplay);
    }
};

/// Hides the notice ("BackToGameClose").
class CloseBackToGameButtonMediator : public VoraButtonMediator<CloseBackToGameButton> {
public:
    HideBackToGameSignal* hideBackToGame = nullptr;
    TabModel* tabModel = nullptr;
    IAnalyticsService* analyticsService = nullptr;
    VORA_INJECT_DERIVED(VoraButtonMediator<CloseBackToGameButton>, hideBackToGame, tabModel, analyticsService)

    void OnClick() override {
        LogBackToGameEvent(*analyticsService, *tabModel, "BackToGameClose");
        hideBackToGame->Dispatch();
    }
};

}  // namespace vora
