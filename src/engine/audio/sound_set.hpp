#pragma once
// The game's own sounds, all synthesised here: interface sounds, puzzle sounds in
// variants, and the looping background music "Music".
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace vora {

/// Named synthesised clips, each made on first use and then kept.
class SoundSet {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr std::string_view kMusic = "Music";
    static constexpr int kRotationVariants = 4;
    static constexpr int kDestinationVariants = 3;
    static constexpr int kStarVariants = 3;

    /// Every name, e.g. "ButtonClick", "Rotation1".."Rotation4", "Music".
    static const std::vector<std::string>& Names();
    static bool Has(std::string_view name);
    /// Synthesises the sound afresh; nullptr for an unknown name.
    static AudioClipPtr Synthesize(std::string_view name);

    /// The clip, kept after the first call; nullptr and a warning for an unknown name.
    AudioClipPtr Get(std::string_view name);

private:
    std::map<std::string, AudioClipPtr, std::less<>> made_;
};

}  // namespace vora
