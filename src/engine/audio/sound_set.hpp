#pragma once
// Named synthesised sounds. A recipe draws into a silent buffer of its length; the result is
// normalised to the recipe's peak and, unless it is a seamless loop, faded in and out so nothing
// clicks when it starts, ends or is cut. Each clip is made on first use and then kept.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/sample_buffer.hpp"

namespace vora {

/// How one named sound is made.
struct SoundRecipe {
    std::string name;
    /// Length of the buffer the recipe draws into.
    double seconds = 0.0;
    /// Peak level after normalising, in decibels of full scale.
    float peakDecibels = -10.0f;
    std::function<void(SampleBuffer&)> draw;
    /// A seamless loop (music): not faded, which would put a dip at the seam.
    bool loop = false;
};

/// Named synthesised clips over a list of recipes.
class SoundSet {
public:
    static constexpr double kFadeInSeconds = 0.002;
    static constexpr double kFadeOutSeconds = 0.012;

    /// ArgumentError for an empty or repeated name, a length that is not positive or a missing draw.
    SoundSet(int sampleRate, std::vector<SoundRecipe> recipes);

    int SampleRate() const { return sampleRate_; }
    /// Every name, in the recipes' order.
    const std::vector<std::string>& Names() const { return names_; }
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    /// Synthesises the sound afresh; nullptr for an unknown name.
    AudioClipPtr Synthesize(std::string_view name) const;

    /// The clip, kept after the first call; nullptr and a warning for an unknown name.
    AudioClipPtr Get(std::string_view name);

private:
    const SoundRecipe* Find(std::string_view name) const;

    int sampleRate_;
    std::vector<SoundRecipe> recipes_;
    std::vector<std::string> names_;
    std::map<std::string, AudioClipPtr, std::less<>> made_;
};

}  // namespace vora
