/*
 * Records calls in place of playing them: one flag and one gain per voice, plus two bounded lists
 * of clip names. Voice numbers out of range are ignored, so SetVoiceCount must cover a voice
 * before its state is kept.
 */
#include "engine/audio/null_audio_driver.hpp"

#include "engine/audio/audio_clip.hpp"

namespace vora {

bool NullAudioDriver::Open(const AudioDeviceSettings&, std::string&) {
    return true;
}

void NullAudioDriver::Close() {
    // Clears the flags but keeps their number, along with the gains and name lists, so they can
    // still be read after closing.
    rendering_.assign(rendering_.size(), false);
}

void NullAudioDriver::SetVoiceCount(int count) {
    if (count > static_cast<int>(rendering_.size())) rendering_.resize(static_cast<size_t>(count), false);
    if (count > static_cast<int>(gains_.size())) gains_.resize(static_cast<size_t>(count), 0.0f);
}

void NullAudioDriver::Start(int voice, const AudioClipPtr& clip, float, bool, float gain) {
    if (clip) {
        started_.push_back(clip->Name());
        if (started_.size() > kStartedKept) started_.pop_front();
        // Judged at the start only: a clip started at gain 0 is not added when SetGain raises it
        // later.
        if (gain > 0.0f) audible_.push_back(clip->Name());
        if (audible_.size() > kStartedKept) audible_.pop_front();
    }
    SetGain(voice, gain);
    if (voice >= 0 && voice < static_cast<int>(rendering_.size()))
        rendering_[static_cast<size_t>(voice)] = clip != nullptr;
}

void NullAudioDriver::Stop(int voice) {
    if (voice >= 0 && voice < static_cast<int>(rendering_.size()))
        rendering_[static_cast<size_t>(voice)] = false;
}

void NullAudioDriver::SetGain(int voice, float gain) {
    if (voice >= 0 && voice < static_cast<int>(gains_.size())) gains_[static_cast<size_t>(voice)] = gain;
}

float NullAudioDriver::Gain(int voice) const {
    return voice >= 0 && voice < static_cast<int>(gains_.size()) ? gains_[static_cast<size_t>(voice)] : 0.0f;
}

bool NullAudioDriver::IsRendering(int voice) const {
    return voice >= 0 && voice < static_cast<int>(rendering_.size()) &&
           rendering_[static_cast<size_t>(voice)];
}

}  // namespace vora
