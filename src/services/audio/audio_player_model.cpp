/*
 * Resolves clip names in the sound set and plays clips through the audio manager, playing nothing
 * while the manager is unset.
 */
#include "services/audio/audio_player_model.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/sound_set.hpp"
#include "services/audio/audio_manager.hpp"

namespace vora {

AudioClipPtr AudioPlayerModel::Clip(std::string_view name) const {
    if (!soundSet || name.empty()) return nullptr;
    return soundSet->Get(name);
}

SourceId AudioPlayerModel::PlaySfx(const AudioClipPtr& clip, float volume, float delay) {
    if (!audioManager || !clip) return {};
    PlayOptions options;
    // NaN would pass through clamp, so a volume that is not finite becomes 0; 1.5 becomes 1.
    options.volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    options.group = audioManager->SfxGroup();
    options.delay = std::isfinite(delay) ? std::max(0.0f, delay) : 0.0f;
    return audioManager->System().PlayOneShot(clip, options);
}

SourceId AudioPlayerModel::PlaySfx(const AudioClipData& data, float delay) {
    return PlaySfx(Clip(data.clip), data.volume, delay);
}

// Unlike PlaySfx, this hands a null clip on to the audio system.
void AudioPlayerModel::PlayMusic(const AudioClipPtr& clip, float volume) {
    if (!audioManager) return;
    audioManager->System().PlayMusic(clip, std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f);
}

}  // namespace vora
