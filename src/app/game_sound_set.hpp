#pragma once
// The game's own sounds, all synthesised on the engine's synthesiser: interface sounds, puzzle
// sounds in variants, and the looping background music "Music".
#include <string_view>

#include "engine/audio/sound_set.hpp"

namespace vora {

/// The game's named sounds, e.g. "ButtonClick", "Rotation1".."Rotation4", "Music".
class GameSoundSet final : public SoundSet {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr std::string_view kMusic = "Music";
    static constexpr int kRotationVariants = 4;
    static constexpr int kDestinationVariants = 3;
    static constexpr int kStarVariants = 3;

    GameSoundSet();

    /// One set for the process: its clips never change, so every run in the process (the tests
    /// run many) synthesises each clip once. Main thread only.
    static GameSoundSet& Shared();
};

}  // namespace vora
