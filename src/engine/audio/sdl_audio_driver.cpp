/*
 * Plays clips through SDL2_mixer, giving each voice the mixer channel with the same index. Start
 * turns a clip into a chunk in the device's format: near normal pitch the chunk is shared through
 * a cache keyed by the clip's serial, at other pitches it belongs to the voice. Open has to
 * succeed first, because conversion needs the device's format and voices count as valid only while
 * open. The mixer reads chunk memory while a channel plays, so channels are halted before their
 * chunks go.
 */
#include "engine/audio/sdl_audio_driver.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/log.hpp"

namespace vora {
namespace {

// SDL_mixer has one device per process; a second driver must not share its channels.
bool g_deviceHeld = false;

// Cache entries are swept only past this many distinct clips.
constexpr size_t kCacheSweepSize = 48;

// The ALSA library, which SDL loads while it looks for a device, prints its own errors to stderr
// (eight lines when there is no sound card). Our log says once that sound is off, so its printer is
// replaced by one that drops them. The library stays loaded, with the handler, for the process.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                                  const char* format, ...);
void DropAlsaError(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa() {
#ifdef __EMSCRIPTEN__
    // A browser has no ALSA (and no dlopen): SDL speaks to Web Audio.
    return;
#endif
    // A static initialiser, so the lookup runs once per process however many times a device is
    // opened.
    static const bool done = [] {
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (alsa == nullptr) return false;
        using SetHandler = int (*)(AlsaErrorHandler);
        if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
            set(&DropAlsaError);
        return true;
    }();
    (void)done;
}

}  // namespace

// Mix_QuickLoad_RAW keeps a pointer into data instead of copying it, so data must not be resized
// or freed while chunk exists.
struct SdlAudioDriver::Chunk {
    AudioClipPtr clip;
    std::vector<Uint8> data;
    Mix_Chunk* chunk = nullptr;

    // The body runs before the members are destroyed, so the mixer drops the chunk while its
    // samples still exist.
    ~Chunk() {
        if (chunk != nullptr) Mix_FreeChunk(chunk);
    }
};

SdlAudioDriver::SdlAudioDriver() = default;

SdlAudioDriver::~SdlAudioDriver() {
    Close();
}

bool SdlAudioDriver::Open(const AudioDeviceSettings& settings, std::string& error) {
    if (open_) return true;
    if (g_deviceHeld) {
        error = "the audio device is held by another audio system";
        return false;
    }
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(settings.sampleRate, AUDIO_S16SYS, settings.channels, settings.bufferFrames) != 0) {
        error = Mix_GetError();
        // SDL counts subsystem inits, so the one above is undone when the mixer fails to open.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Uint16 format = 0;
    // The device may differ from the settings asked for; Convert targets what is reported here.
    Mix_QuerySpec(&deviceRate_, &format, &deviceChannels_);
    deviceFormat_ = format;
    // Voices added while closed get their channels now.
    Mix_AllocateChannels(std::max(1, static_cast<int>(voices_.size())));
    g_deviceHeld = true;
    open_ = true;
    return true;
}

void SdlAudioDriver::Close() {
    if (!open_) return;
    // Channels stop first, then pitched and cached chunks are freed while the mixer is still open.
    // The voice count survives for a later Open.
    Mix_HaltChannel(-1);
    for (Voice& voice : voices_) voice = Voice{};
    cache_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_deviceHeld = false;
    open_ = false;
}

void SdlAudioDriver::SetVoiceCount(int count) {
    // The pool only grows; a smaller count changes nothing.
    if (count <= static_cast<int>(voices_.size())) return;
    voices_.resize(static_cast<size_t>(count));
    if (open_) Mix_AllocateChannels(count);
}

std::unique_ptr<SdlAudioDriver::Chunk> SdlAudioDriver::Convert(const AudioClipPtr& clip, float pitch) const {
    if (clip->ByteSize() == 0) return nullptr;
    // Pitch comes free with the conversion: the clip is read as if recorded at a scaled rate.
    const int sourceRate =
        std::clamp(static_cast<int>(std::lround(clip->SampleRate() * pitch)), 1000, 768000);
    const SDL_AudioFormat sourceFormat = clip->Format() == SampleFormat::Int16 ? AUDIO_S16SYS : AUDIO_F32SYS;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, sourceFormat, static_cast<Uint8>(clip->Channels()), sourceRate, deviceFormat_,
                          static_cast<Uint8>(deviceChannels_), deviceRate_) < 0) {
        Log::Warning(std::string("[Audio] Cannot convert clip \"") + clip->Name() + "\": " + SDL_GetError());
        return nullptr;
    }
    auto chunk = std::make_unique<Chunk>();
    chunk->clip = clip;
    const size_t bytes = clip->ByteSize();
    // SDL converts in place and may need more room than the source, at most len_mult times its
    // bytes. A 44100 Hz clip at pitch 2 is read as 88200 Hz, so a 44100 Hz device gets half as
    // many frames, an octave higher.
    chunk->data.resize(bytes * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(chunk->data.data(), clip->Data(), bytes);
    size_t converted = bytes;
    if (cvt.needed) {
        cvt.buf = chunk->data.data();
        cvt.len = static_cast<int>(bytes);
        if (SDL_ConvertAudio(&cvt) != 0) {
            Log::Warning(std::string("[Audio] Cannot convert clip \"") + clip->Name() +
                         "\": " + SDL_GetError());
            return nullptr;
        }
        converted = static_cast<size_t>(cvt.len_cvt);
    }
    chunk->data.resize(converted);
    chunk->chunk = Mix_QuickLoad_RAW(chunk->data.data(), static_cast<Uint32>(converted));
    if (chunk->chunk == nullptr) return nullptr;
    return chunk;
}

void SdlAudioDriver::ReleaseVoice(int voice) {
    Mix_HaltChannel(voice);
    Voice& v = voices_[static_cast<size_t>(voice)];
    v.cachedSerial = 0;
    v.pitched.reset();
}

void SdlAudioDriver::SweepCache() {
    if (cache_.size() <= kCacheSweepSize) return;
    std::erase_if(cache_, [this](const auto& entry) {
        // A count above 1 means something besides this entry holds the clip and may start it
        // again.
        if (entry.second->clip.use_count() > 1) return false;
        // An entry named by a voice stays, since its channel may still be reading the samples.
        return std::none_of(voices_.begin(), voices_.end(),
                            [&](const Voice& v) { return v.cachedSerial == entry.first; });
    });
}

void SdlAudioDriver::Start(int voice, const AudioClipPtr& clip, float pitch, bool loop, float gain) {
    if (!ValidVoice(voice) || clip == nullptr) return;
    ReleaseVoice(voice);
    Voice& v = voices_[static_cast<size_t>(voice)];
    Mix_Chunk* chunk = nullptr;
    if (std::abs(pitch - 1.0f) < 1e-4f) {
        auto it = cache_.find(clip->Serial());
        if (it == cache_.end()) {
            SweepCache();
            auto made = Convert(clip, 1.0f);
            // A failed conversion is not cached, and the voice stays silent because it was already
            // released.
            if (made == nullptr) return;
            it = cache_.emplace(clip->Serial(), std::move(made)).first;
        }
        v.cachedSerial = clip->Serial();
        chunk = it->second->chunk;
    } else {
        v.pitched = Convert(clip, pitch);
        if (v.pitched == nullptr) return;
        chunk = v.pitched->chunk;
    }
    // Set before playing, so the first samples don't sound at the channel's previous volume.
    SetGain(voice, gain);
    if (Mix_PlayChannel(voice, chunk, loop ? -1 : 0) < 0)
        Log::Warning(std::string("[Audio] Cannot play clip \"") + clip->Name() + "\": " + Mix_GetError());
}

void SdlAudioDriver::Stop(int voice) {
    if (ValidVoice(voice)) ReleaseVoice(voice);
}

void SdlAudioDriver::SetGain(int voice, float gain) {
    if (!ValidVoice(voice)) return;
    // Gain 0.5 becomes 64 of 128. The clamp also matters because Mix_Volume treats a negative
    // volume as a query.
    Mix_Volume(voice, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

bool SdlAudioDriver::IsRendering(int voice) const {
    return ValidVoice(voice) && Mix_Playing(voice) != 0;
}

}  // namespace vora
