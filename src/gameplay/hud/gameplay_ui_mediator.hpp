#pragma once
// Drives the heads-up display's buttons and continue prompt from the tabs and the level's state:
// the buttons show on the gameplay tab while the level is played, the prompt once it is won while no
// window is open.
#include "framework/core/vora_mediator.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "gameplay/hud/gameplay_ui_view.hpp"
#include "ui/tabs/tab_model.hpp"
#include "ui/tabs/tab_signals.hpp"
#include "ui/windows/window_hidden_signal.hpp"
#include "ui/windows/window_model.hpp"
#include "ui/windows/window_shown_signal.hpp"

namespace vora {

/// Mediator of GameplayUIView.
class GameplayUIMediator : public VoraMediator<GameplayUIView> {
public:
    TabShownSignal* tabShown = nullptr;
    GameplayWonSignal* gameplayWon = nullptr;
    GameplayLoadedSignal* gameplayLoaded = nullptr;
    TabModel* tabModel = nullptr;
    WindowShownSignal* windowShown = nullptr;
    WindowHiddenSignal* windowHidden = nullptr;
    WindowModel* windowModel = nullptr;
    VORA_INJECT_DERIVED(VoraMediator<GameplayUIView>, tabShown, gameplayWon, gameplayLoaded, tabModel,
                        windowShown, windowHidden, windowModel)

    void OnRegister() override;
    void OnRemove() override { connections.Clear(); }
};

}  // namespace vora
