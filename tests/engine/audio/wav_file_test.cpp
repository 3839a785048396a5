/*
 * Encodes small clips to WAV bytes in memory and reads the header fields back at their fixed
 * offsets, for both 16-bit integer and 32-bit float samples. Writing to a path that cannot be
 * opened must raise an error.
 */
#include "engine/audio/wav_file.hpp"

#include <gtest/gtest.h>

#include "engine/core/error.hpp"

namespace vora {
namespace {

// Reads a little-endian number by starting at its highest byte and shifting down to the lowest.
// The caller must make sure that at + bytes stays inside the vector.
uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<size_t>(i)];
    return v;
}

TEST(WavFileTest, HeaderDescribesTheClip) {
    struct Case {
        AudioClip clip;
        uint32_t format;
        uint32_t bits;
    };
    const Case cases[] = {
        {AudioClip("pcm", 22050, 2, std::vector<int16_t>{1, -1, 2, -2}), 1, 16},
        {AudioClip("float", 44100, 1, std::vector<float>{0.5f, -0.5f}), 3, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip.Name());
        const std::vector<uint8_t> wav = EncodeWav(c.clip);
        // Both clips hold 8 bytes of samples, giving 52 in all. This asserts because the reads
        // below index into the result.
        ASSERT_EQ(wav.size(), 44 + c.clip.ByteSize());
        EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
        // The RIFF size leaves out its own four bytes and the four of the tag before it.
        EXPECT_EQ(Le(wav, 4, 4), wav.size() - 8);
        EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
        EXPECT_EQ(Le(wav, 20, 2), c.format);
        EXPECT_EQ(Le(wav, 22, 2), static_cast<uint32_t>(c.clip.Channels()));
        EXPECT_EQ(Le(wav, 24, 4), static_cast<uint32_t>(c.clip.SampleRate()));
        EXPECT_EQ(Le(wav, 34, 2), c.bits);
        EXPECT_EQ(Le(wav, 40, 4), c.clip.ByteSize());
    }
    EXPECT_EQ(Le(EncodeWav(cases[0].clip), 46, 2), 0xFFFFu);  // second sample, -1
}

TEST(WavFileTest, UnwritablePathIsAGeneralError) {
    const AudioClip clip("c", 8000, 1, std::vector<int16_t>{0});
    EXPECT_THROW(WriteWavFile(clip, "/nonexistent-dir/x.wav"), GeneralError);
}

}  // namespace
}  // namespace vora
