#pragma once
// Fades the gameplay tab's picture out when a level starts loading and shows each newly loaded
// gameplay scene in it, and lets its camera draw only while
// the gameplay tab is on screen: on when a switch to it starts, off once another tab is shown.
#include "framework/core/vora_mediator.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "gameplay/flow/gameplay_view.hpp"
#include "ui/tabs/tab_signals.hpp"

namespace vora {

/// Refreshes the gameplay tab whenever a gameplay scene is ready.
class GameplayMediator : public VoraMediator<GameplayView> {
public:
    LoadingGameplaySignal* loadingGameplay = nullptr;
    GameplayLoadedSignal* gameplayLoaded = nullptr;
    TabShowingSignal* tabShowing = nullptr;
    TabShownSignal* tabShown = nullptr;
    VORA_INJECT_DERIVED(VoraMediator<GameplayView>, loadingGameplay, gameplayLoaded, tabShowing, tabShown)

    void OnRegister() override {
        connections += loadingGameplay->AddListener([this](Tuple<int, int>) { view->FadeOut(); });
        connections += gameplayLoaded->AddListener([this](Tuple<int, int>) { view->Refresh(); });
        connections += tabShowing->AddListener([this](TabType tab) {
            if (tab == TabType::Gameplay) view->Activate();
        });
        connections += tabShown->AddListener([this](TabType tab) {
            if (tab != TabType::Gameplay) view->Deactivate();
        });
    }
    void OnRemove() override { connections.Clear(); }
};

}  // namespace vora
