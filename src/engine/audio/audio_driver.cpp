/*
 * Builds the registry once, on the first call, pairing each driver's kName with a factory; later
 * calls return that same table, so no driver object exists until one is created.
 */
#include "engine/audio/audio_driver.hpp"

#include "engine/audio/null_audio_driver.hpp"
#include "engine/audio/sdl_audio_driver.hpp"

namespace vora {

const AudioDriverRegistry& AudioDrivers() {
    static const AudioDriverRegistry drivers = [] {
        AudioDriverRegistry r("Audio", "audio");
        r.Add(std::string(SdlAudioDriver::kName), [] { return std::make_unique<SdlAudioDriver>(); });
        r.Add(std::string(NullAudioDriver::kName), [] { return std::make_unique<NullAudioDriver>(); });
        return r;
    }();
    return drivers;
}

}  // namespace vora
