#include "app/game_probe.hpp"

#include "engine/runtime/engine.hpp"
#include "gameplay/controller/gameplay_controller.hpp"
#include "gameplay/views/level_view.hpp"
#include "ui/utils/animation_sequencer.hpp"
#include "ui/utils/vora_input.hpp"

namespace vora {
namespace {

GameplayController* Controller(Engine& engine) {
    auto* controller = engine.Scenes().FindObjectOfType<GameplayController>();
    if (!controller || !controller->gameplayInitialized() || !controller->gameplayModel()) return nullptr;
    return controller;
}

}  // namespace

bool LevelInteractive(Engine& engine) {
    GameplayController* controller = Controller(engine);
    if (!controller || controller->gameplayModel()->gameplayWon() || !VoraInput::Enabled()) return false;
    const auto* level = engine.Scenes().FindObjectOfType<LevelView>();
    return level && !level->tiles.empty();
}

bool LevelAnimating(Engine& engine) {
    for (auto* sequencer : engine.Scenes().FindObjectsOfType<AnimationSequencer>())
        if (sequencer->sequenceCount > 0) return true;
    return false;
}

bool WinAnimationRunning(Engine& engine) {
    GameplayController* controller = Controller(engine);
    return controller && controller->gameplayModel()->gameplayWon() && LevelAnimating(engine);
}

}  // namespace vora
