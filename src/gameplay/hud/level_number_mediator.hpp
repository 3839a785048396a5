#pragma once
// Names the loaded level in the heads-up display: pack and level number from 1, "1-5".
#include "framework/core/vora_mediator.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "gameplay/hud/level_number_view.hpp"
#include "progression/packs/level_utils.hpp"

namespace vora {

/// Mediator of LevelNumberView.
class LevelNumberMediator : public VoraMediator<LevelNumberView> {
public:
    GameplayLoadedSignal* gameplayLoaded = nullptr;
    VORA_INJECT_DERIVED(VoraMediator<LevelNumberView>, gameplayLoaded)

    void OnRegister() override {
        connections += gameplayLoaded->AddListener(
            [this](const Tuple<int, int>& level) { view->SetText(LevelUtils::GetLevelName(level)); });
    }
    void OnRemove() override { connections.Clear(); }
};

}  // namespace vora
