#pragma once
// RestartGameplaySignal -> loads the current level again.
#include "framework/core/vora_command.hpp"
#include "gameplay/flow/gameplay_model.hpp"
#include "gameplay/flow/vora_api.hpp"

namespace vora {

/// Plays the current level again in a fresh scene.
class RestartGameplayCommand : public VoraCommand {
public:
    framework::GameplayModel* gameplayModel = nullptr;
    VORA_INJECT(gameplayModel)

    void Execute() override {
        VoraApi::levelRestarted = true;
        gameplayModel->RestartLevel();
    }
};

}  // namespace vora
