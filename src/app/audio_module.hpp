#pragma once
// Binds the audio feature: the mixer set-up over the platform's audio system, the sound switches,
// the player, the puzzle sounds, the clip configuration over the game's sound set, and the sounds
// it adds to the tabs and windows. It also binds the views' sound seams to the game's sounds and
// installs them as the gameplay scene's puzzle player for the context's life.
#include <memory>

#include "app/game_sounds.hpp"
#include "framework/core/context_module.hpp"

namespace vora {

class AudioSystem;
class SoundSet;

/// The audio feature.
class AudioModule : public ContextModule {
public:
    AudioModule();
    ~AudioModule() override;

    void MapBindings() override;
    void Initialize() override;

private:
    GameSounds sounds_;
    std::unique_ptr<PuzzleSounds::Scope> puzzleSounds_;
};

}  // namespace vora
