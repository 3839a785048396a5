/*
 * Runs a pool of sources in which a slot's index is also its driver voice number; slot 0 belongs
 * to music and never enters free_. A slot is taken by TakeFreeIndex, filled by Start and returned
 * by HandBack, which changes the generation so that Find rejects ids from the earlier use. Start
 * sets two countdowns, and Update runs them down to fire delayed starts and retire finished clips,
 * so timing stands still unless Update is called. Gain is worked out in GainOf and sent on only
 * when it differs from sentGain.
 */
#include "engine/audio/audio_system.hpp"

#include <algorithm>
#include <limits>

#include "engine/audio/null_audio_driver.hpp"
#include "engine/core/log.hpp"

namespace vora {
namespace {

// Frame times are summed in floating point; a clip that ends "now" must not wait a frame.
constexpr double kTimeEpsilon = 1e-6;
// Infinity minus a finite frame time is still infinity, so a looping source never reaches its end
// in Update.
constexpr double kForever = std::numeric_limits<double>::infinity();

}  // namespace

AudioSystem::AudioSystem(std::string_view driverName, const AudioSettings& settings)
    : AudioSystem(AudioDrivers().Create(driverName), settings) {}

AudioSystem::AudioSystem(std::unique_ptr<AudioDriver> driver, const AudioSettings& settings)
    : settings_(settings) {
    // A setting of 0 or less still leaves one pooled source.
    settings_.maxSources = std::max(1, settings_.maxSources);
    OpenDriver(std::move(driver));
    sources_.emplace_back();
    sources_[0].use = Use::Music;
    driver_->SetVoiceCount(1);
}

AudioSystem::~AudioSystem() {
    alive_.reset();
    driver_->Close();
}

void AudioSystem::OpenDriver(std::unique_ptr<AudioDriver> driver) {
    std::string error;
    if (driver != nullptr && driver->Open(settings_.device, error)) {
        driver_ = std::move(driver);
        return;
    }
    const std::string name = driver != nullptr ? std::string(driver->Name()) : std::string("none");
    Log::Warning("[Audio] The " + name + " audio driver did not open (" + error +
                 "); sound is off for this run");
    // This driver's Open always returns true, so its result is not checked and driver_ is non-null
    // once the constructor has run.
    driver_ = std::make_unique<NullAudioDriver>();
    driver_->Open(settings_.device, error);
}

AudioSystem::Source* AudioSystem::Find(SourceId id) {
    if (!id.IsValid() || id.index >= sources_.size()) return nullptr;
    Source& s = sources_[id.index];
    // A free slot already carries the generation its next user will get, so matching generations
    // alone would not prove that the slot is in use.
    return s.generation == id.generation && s.use != Use::Free ? &s : nullptr;
}

const AudioSystem::Source* AudioSystem::Find(SourceId id) const {
    return const_cast<AudioSystem*>(this)->Find(id);
}

// Tries a returned slot, then a new one up to maxSources, then the oldest one-shot; held sources
// are never cut. The slot comes back still marked Free, so the caller must set its use. Growing
// sources_ can move its elements, so do not keep a Source reference across this call.
int AudioSystem::TakeFreeIndex() {
    if (!free_.empty()) {
        const uint32_t index = free_.back();
        free_.pop_back();
        return static_cast<int>(index);
    }
    if (SourceCount() < settings_.maxSources) {
        sources_.emplace_back();
        driver_->SetVoiceCount(static_cast<int>(sources_.size()));
        return static_cast<int>(sources_.size()) - 1;
    }
    // A burst past the pool cuts the oldest effect rather than dropping the newest.
    int oldest = -1;
    for (size_t i = 1; i < sources_.size(); ++i) {
        if (sources_[i].use == Use::OneShot &&
            (oldest < 0 || sources_[i].order < sources_[static_cast<size_t>(oldest)].order))
            oldest = static_cast<int>(i);
    }
    if (oldest < 0) {
        Log::Warning("[Audio] All " + std::to_string(settings_.maxSources) +
                     " sources are held; sound dropped");
        return -1;
    }
    // HandBack puts the slot on top of free_, so the pop takes that same slot off again. Going
    // through it also stops the voice and makes the cut sound's id stale.
    HandBack(static_cast<uint32_t>(oldest));
    free_.pop_back();
    return oldest;
}

// A source at volume 0.5 in a group at 0.8 gives 0.4. Muting affects slot 0 only and leaves its
// stored volume alone, so unmuting restores it.
float AudioSystem::GainOf(uint32_t index) const {
    const Source& s = sources_[index];
    if (index == 0 && musicMuted_) return 0.0f;
    return std::clamp(s.options.volume, 0.0f, 1.0f) * mixer_.GroupVolume(s.options.group);
}

// The clip must not be null, since its duration is read here. It may refer to this slot's own
// clip, as in PlayMusic(MusicClip()), because Halt does not reset it.
void AudioSystem::Start(uint32_t index, const AudioClipPtr& clip, const PlayOptions& options) {
    Halt(index);
    Source& s = sources_[index];
    s.clip = clip;
    s.options = options;
    s.options.volume = std::clamp(options.volume, 0.0f, 1.0f);
    s.options.pitch = std::clamp(options.pitch, 0.25f, 4.0f);
    s.options.delay = std::max(0.0, options.delay);
    s.untilStart = s.options.delay;
    // A 2 s clip at pitch 2 with a delay of 0.5 s ends 0.5 + 2 / 2 = 1.5 s from now.
    s.untilEnd = s.options.loop ? kForever : s.options.delay + clip->Duration() / s.options.pitch;
    s.order = nextOrder_++;
    s.waiting = true;
    if (s.untilStart <= kTimeEpsilon) {
        s.waiting = false;
        s.sounding = true;
        s.sentGain = GainOf(index);
        driver_->Start(static_cast<int>(index), clip, s.options.pitch, s.options.loop, s.sentGain);
    }
}

// Keeps the clip, use and generation, so a held source can play again under the same id. The
// driver is told to stop only a voice it was told to start.
void AudioSystem::Halt(uint32_t index) {
    Source& s = sources_[index];
    if (s.sounding) driver_->Stop(static_cast<int>(index));
    s.sounding = false;
    s.waiting = false;
}

void AudioSystem::HandBack(uint32_t index) {
    Halt(index);
    Source& s = sources_[index];
    s.clip.reset();
    s.use = Use::Free;
    // Wraps to 1, because generation 0 marks an id without a source.
    s.generation = s.generation == std::numeric_limits<uint32_t>::max() ? 1 : s.generation + 1;
    free_.push_back(index);
}

SourceId AudioSystem::PlayOneShot(const AudioClipPtr& clip, const PlayOptions& options) {
    if (clip == nullptr) return {};
    const int index = TakeFreeIndex();
    if (index < 0) return {};
    const auto i = static_cast<uint32_t>(index);
    sources_[i].use = Use::OneShot;
    Start(i, clip, options);
    return {i, sources_[i].generation};
}

SourceHandle AudioSystem::AcquireSource() {
    const int index = TakeFreeIndex();
    if (index < 0) return {};
    const auto i = static_cast<uint32_t>(index);
    sources_[i].use = Use::Held;
    return SourceHandle(this, {i, sources_[i].generation}, alive_);
}

void AudioSystem::PlayOnHeld(SourceId id, const AudioClipPtr& clip, const PlayOptions& options) {
    Source* s = Find(id);
    if (s == nullptr || s->use != Use::Held) return;
    if (clip == nullptr) {
        Halt(id.index);
        return;
    }
    Start(id.index, clip, options);
}

void AudioSystem::ReleaseHeld(SourceId id) {
    const Source* s = Find(id);
    if (s != nullptr && s->use == Use::Held) HandBack(id.index);
}

void AudioSystem::Stop(SourceId id) {
    Source* s = Find(id);
    if (s == nullptr) return;
    if (s->use == Use::OneShot)
        HandBack(id.index);
    else
        Halt(id.index);
}

bool AudioSystem::IsPlaying(SourceId id) const {
    const Source* s = Find(id);
    return s != nullptr && (s->waiting || s->sounding);
}

void AudioSystem::SetVolume(SourceId id, float volume) {
    if (Source* s = Find(id)) {
        s->options.volume = std::clamp(volume, 0.0f, 1.0f);
        PushGain(id.index);
    }
}

void AudioSystem::PushGain(uint32_t index) {
    Source& s = sources_[index];
    // A source still waiting on its delay loses nothing here: Update asks GainOf afresh when it
    // starts the voice.
    if (!s.sounding) return;
    const float gain = GainOf(index);
    if (gain == s.sentGain) return;
    s.sentGain = gain;
    driver_->SetGain(static_cast<int>(index), gain);
}

void AudioSystem::PlayMusic(const AudioClipPtr& clip, float volume) {
    if (clip == nullptr) {
        StopMusic();
        return;
    }
    PlayOptions options;
    options.volume = volume;
    options.loop = true;
    options.group = MixerGroup::Music;
    Start(0, clip, options);
}

void AudioSystem::StopMusic() {
    Halt(0);
    // Halt leaves the clip in place; dropping it gives up this share of the samples and makes
    // MusicClip() null.
    sources_[0].clip.reset();
}

void AudioSystem::SetMusicMuted(bool muted) {
    musicMuted_ = muted;
    PushGain(0);
}

bool AudioSystem::IsMusicPlaying() const {
    return sources_[0].sounding;
}

const AudioClipPtr& AudioSystem::MusicClip() const {
    return sources_[0].clip;
}

void AudioSystem::Update(double deltaSeconds) {
    const double dt = std::max(0.0, deltaSeconds);
    // Runs before the loop so that the gains sent below use this frame's group volumes.
    mixer_.Update(dt);
    for (uint32_t i = 0; i < sources_.size(); ++i) {
        Source& s = sources_[i];
        if (!s.waiting && !s.sounding) continue;
        s.untilStart -= dt;
        s.untilEnd -= dt;
        if (s.untilEnd <= kTimeEpsilon) {
            // Over, possibly before its delayed start was ever reached.
            if (s.use == Use::OneShot)
                HandBack(i);
            else
                Halt(i);
            continue;
        }
        if (s.waiting && s.untilStart <= kTimeEpsilon) {
            s.waiting = false;
            s.sounding = true;
            s.sentGain = GainOf(i);
            driver_->Start(static_cast<int>(i), s.clip, s.options.pitch, s.options.loop, s.sentGain);
        }
        // Volumes changed directly on Mixer() since the last frame reach sounding voices here as
        // well.
        PushGain(i);
    }
}

}  // namespace vora
