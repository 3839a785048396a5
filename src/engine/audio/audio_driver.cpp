#include "engine/audio/audio_driver.hpp"

#include "engine/audio/null_audio_driver.hpp"
#include "engine/audio/sdl_audio_driver.hpp"
#include "engine/core/error.hpp"

namespace vora {

std::vector<std::string_view> AudioDriverNames() {
    return {SdlAudioDriver::kName, NullAudioDriver::kName};
}

std::unique_ptr<AudioDriver> MakeAudioDriver(std::string_view name) {
    if (name == SdlAudioDriver::kName) return std::make_unique<SdlAudioDriver>();
    if (name == NullAudioDriver::kName) return std::make_unique<NullAudioDriver>();
    throw ArgumentError("[Audio] Unknown audio driver \"" + std::string(name) + "\" (known: sdl, null)");
}

}  // namespace vora
