#pragma once
// LoadGameplaySignal -> loads the requested level.
#include "framework/core/vora_command.hpp"
#include "gameplay/flow/gameplay_model.hpp"

namespace vora {

/// Loads the level of the signal unless it is already current.
class LoadGameplayCommand : public VoraCommand {
public:
    Tuple<int, int> level{-1, -1};
    framework::GameplayModel* gameplayModel = nullptr;
    VORA_INJECT(level, gameplayModel)

    void Execute() override { gameplayModel->LoadLevel(level, false); }
};

}  // namespace vora
