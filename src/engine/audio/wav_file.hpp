#pragma once
// Writing clips as WAV so people can listen to synthesised sounds.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace vora {

/// The clip as a RIFF WAVE file: 16-bit PCM, or 32-bit IEEE float for float clips.
std::vector<uint8_t> EncodeWav(const AudioClip& clip);

/// Writes EncodeWav(clip) to the path; throws GeneralError when the file cannot be written.
void WriteWavFile(const AudioClip& clip, const std::filesystem::path& path);

}  // namespace vora
