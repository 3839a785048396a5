#pragma once
// Shows each newly loaded gameplay scene in the gameplay tab.
#include "framework/core/vora_mediator.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "gameplay/flow/gameplay_view.hpp"

namespace vora {

/// Refreshes the gameplay tab whenever a gameplay scene is ready.
class GameplayMediator : public VoraMediator<GameplayView> {
public:
    GameplayLoadedSignal* gameplayLoaded = nullptr;
    VORA_INJECT_DERIVED(VoraMediator<GameplayView>, gameplayLoaded)

    void OnRegister() override {
        connections += gameplayLoaded->AddListener([this](Tuple<int, int>) { view->Refresh(); });
    }
    void OnRemove() override { connections.Clear(); }
};

}  // namespace vora
