#include "engine/audio/null_audio_driver.hpp"

#include "engine/audio/audio_clip.hpp"

namespace vora {

bool NullAudioDriver::Open(const AudioDeviceSettings&, std::string&) {
    return true;
}

void NullAudioDriver::Close() {
    rendering_.assign(rendering_.size(), false);
}

void NullAudioDriver::SetVoiceCount(int count) {
    if (count > static_cast<int>(rendering_.size())) rendering_.resize(static_cast<size_t>(count), false);
}

void NullAudioDriver::Start(int voice, const AudioClipPtr& clip, float, bool, float) {
    if (clip) {
        started_.push_back(clip->Name());
        if (started_.size() > kStartedKept) started_.pop_front();
    }
    if (voice >= 0 && voice < static_cast<int>(rendering_.size()))
        rendering_[static_cast<size_t>(voice)] = clip != nullptr;
}

void NullAudioDriver::Stop(int voice) {
    if (voice >= 0 && voice < static_cast<int>(rendering_.size()))
        rendering_[static_cast<size_t>(voice)] = false;
}

void NullAudioDriver::SetGain(int, float) {}

bool NullAudioDriver::IsRendering(int voice) const {
    return voice >= 0 && voice < static_cast<int>(rendering_.size()) &&
           rendering_[static_cast<size_t>(voice)];
}

}  // namespace vora
