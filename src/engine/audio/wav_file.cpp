/*
 * Encodes a clip as a WAV image in memory and can write it to disk. EncodeWav emits a 44-byte
 * header and then the samples, with Put fixing the byte order of each number. WriteWavFile encodes
 * before it opens the file, so a failure in encoding leaves an existing file untouched.
 */
#include "engine/audio/wav_file.hpp"

#include <cstring>
#include <fstream>

#include "engine/core/error.hpp"

namespace vora {
namespace {

void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    // Lowest byte first: 0x1234 in two bytes becomes 0x34, 0x12.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Byte by byte: g++ 12 at -O3 misreads a range insert here as an overflow.
void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
    // The array's fifth character is the terminating zero, which stays out of the file.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<uint8_t> EncodeWav(const AudioClip& clip) {
    const bool isFloat = clip.Format() == SampleFormat::Float32;
    const uint32_t bytesPerSample = isFloat ? 4 : 2;
    const auto channels = static_cast<uint32_t>(clip.Channels());
    const auto rate = static_cast<uint32_t>(clip.SampleRate());
    const auto dataBytes = static_cast<uint32_t>(clip.ByteSize());
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk and 8 for the
    // data header, plus the samples.
    Put(out, 36 + dataBytes, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put(out, 16, 4);
    // Format tag 3 is IEEE float and 1 is integer PCM.
    Put(out, isFloat ? 3 : 1, 2);
    Put(out, channels, 2);
    Put(out, rate, 4);
    // Bytes per second: 44100 Hz stereo at 16 bits gives 176400.
    Put(out, rate * channels * bytesPerSample, 4);
    Put(out, channels * bytesPerSample, 2);
    Put(out, bytesPerSample * 8, 2);
    PutTag(out, "data");
    Put(out, dataBytes, 4);
    // Samples are written one by one so the file is little-endian on any host.
    if (isFloat) {
        for (float s : clip.FloatSamples()) {
            uint32_t bits = 0;
            // Copies the float's bit pattern; a cast would convert its value.
            std::memcpy(&bits, &s, sizeof bits);
            Put(out, bits, 4);
        }
    } else {
        for (int16_t s : clip.Int16Samples()) Put(out, static_cast<uint16_t>(s), 2);
    }
    return out;
}

void WriteWavFile(const AudioClip& clip, const std::filesystem::path& path) {
    const std::vector<uint8_t> bytes = EncodeWav(clip);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file)
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state, so this one test covers both steps.
    if (!file) throw GeneralError("[Audio] Cannot write \"" + path.string() + "\"");
}

}  // namespace vora
