/*
 * Makes named clips from recipes and keeps them. The constructor checks the recipes once, so
 * Synthesize can run a drawing without testing it again. Get looks among the kept clips first and
 * calls Synthesize on a miss, while Synthesize itself stores nothing.
 */
#include "engine/audio/sound_set.hpp"

#include <algorithm>

#include "engine/core/error.hpp"
#include "engine/core/log.hpp"

namespace vora {

SoundSet::SoundSet(int sampleRate, std::vector<SoundRecipe> recipes)
    : sampleRate_(sampleRate), recipes_(std::move(recipes)) {
    if (sampleRate_ <= 0) throw ArgumentError("[Audio] A sound set needs a positive sample rate");
    for (const SoundRecipe& r : recipes_) {
        const bool repeated = std::find(names_.begin(), names_.end(), r.name) != names_.end();
        // The negated comparison also refuses a NaN length.
        if (r.name.empty() || repeated || !(r.seconds > 0.0) || !r.draw)
            throw ArgumentError("[Audio] The sound recipe '" + r.name +
                                "' needs a new name, a positive length and a drawing");
        names_.push_back(r.name);
    }
}

const SoundRecipe* SoundSet::Find(std::string_view name) const {
    for (const SoundRecipe& r : recipes_)
        if (r.name == name) return &r;
    return nullptr;
}

AudioClipPtr SoundSet::Synthesize(std::string_view name) const {
    const SoundRecipe* recipe = Find(name);
    if (recipe == nullptr) return nullptr;
    SampleBuffer buffer = SampleBuffer::OfSeconds(sampleRate_, recipe->seconds);
    recipe->draw(buffer);
    // Levelled before fading, so the peak is set from the drawing itself; a peak inside a fade
    // ends up lower than the recipe's level.
    buffer.NormalizePeak(DecibelsToGain(recipe->peakDecibels));
    if (!recipe->loop) {
        buffer.FadeIn(kFadeInSeconds);
        buffer.FadeOut(kFadeOutSeconds);
    }
    return buffer.ToClip(recipe->name);
}

AudioClipPtr SoundSet::Get(std::string_view name) {
    // The map's transparent comparison finds a string_view without building a string.
    if (auto it = made_.find(name); it != made_.end()) return it->second;
    AudioClipPtr clip = Synthesize(name);
    if (clip == nullptr) {
        Log::Warning("[Audio] No sound named \"" + std::string(name) + "\"");
        // Unknown names are not remembered, so each request for one warns again.
        return nullptr;
    }
    made_.emplace(std::string(name), clip);
    return clip;
}

}  // namespace vora
