/*
 * Both questions are answered by searching the scenes' objects anew on each call, so no pointer is
 * kept across a scene change. They are not opposites: before a level exists, both can be false.
 */
#include "app/game_probe.hpp"

#include "engine/runtime/engine.hpp"
#include "gameplay/controller/gameplay_controller.hpp"
#include "gameplay/flow/gameplay_view.hpp"
#include "gameplay/views/level_view.hpp"
#include "ui/utils/animation_sequencer.hpp"
#include "ui/utils/vora_input.hpp"

namespace vora {

// True only with an initialised controller, a model not yet won, input enabled and a level view
// that has tiles.
bool LevelInteractive(Engine& engine) {
    auto* controller = engine.Scenes().FindObjectOfType<GameplayController>();
    if (!controller || !controller->gameplayInitialized() || !controller->gameplayModel() ||
        controller->gameplayModel()->gameplayWon() || !VoraInput::Enabled())
        return false;
    const auto* level = engine.Scenes().FindObjectOfType<LevelView>();
    return level && !level->tiles.empty();
}

bool LevelAnimating(Engine& engine) {
    for (auto* sequencer : engine.Scenes().FindObjectsOfType<AnimationSequencer>())
        if (sequencer->sequenceCount > 0) return true;
    for (auto* view : engine.Scenes().FindObjectsOfType<GameplayView>())
        if (view->Fading()) return true;
    return false;
}

}  // namespace vora
