#pragma once
// Drives the heads-up display's buttons and continue prompt from the tabs and the level's state:
// the buttons show on the gameplay tab while the level is played, the prompt once it is won.
#include "framework/core/vora_mediator.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "gameplay/hud/gameplay_ui_view.hpp"
#include "ui/tabs/tab_model.hpp"
#include "ui/tabs/tab_signals.hpp"

namespace vora {

/// Mediator of GameplayUIView.
class GameplayUIMediator : public VoraMediator<GameplayUIView> {
public:
    TabShownSignal* tabShown = nullptr;
    GameplayWonSignal* gameplayWon = nullptr;
    GameplayLoadedSignal* gameplayLoaded = nullptr;
    TabModel* tabModel = nullptr;
    VORA_INJECT_DERIVED(VoraMediator<GameplayUIView>, tabShown, gameplayWon, gameplayLoaded, tabModel)

    void OnRegister() override;
    void OnRemove() override { connections.Clear(); }
};

}  // namespace vora
