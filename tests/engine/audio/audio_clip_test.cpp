/*
 * Checks how an AudioClip derives its length, levels and size from raw PCM, for 16-bit and float
 * samples, and that its constructor throws ArgumentError on data it cannot describe.
 */
#include "engine/audio/audio_clip.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/error.hpp"

namespace vora {
namespace {

TEST(AudioClipTest, DurationAndSamplesFollowTheFormat) {
    // Eight interleaved samples in two channels make 4 frames, 4 / 8000 s long and 8 * 2 bytes in
    // size. Sample takes the frame, then the channel: 16384 / 32768 is 0.5.
    const AudioClip stereo("s", 8000, 2, std::vector<int16_t>{0, 16384, -32768, 0, 0, 0, 0, 0});
    EXPECT_EQ(stereo.FrameCount(), 4u);
    EXPECT_DOUBLE_EQ(stereo.Duration(), 0.0005);
    EXPECT_FLOAT_EQ(stereo.Sample(0, 1), 0.5f);
    EXPECT_FLOAT_EQ(stereo.Sample(1, 0), -1.0f);
    EXPECT_FLOAT_EQ(stereo.Peak(), 1.0f);
    EXPECT_EQ(stereo.ByteSize(), 16u);

    const AudioClip mono("f", 48000, 1, std::vector<float>(48000, 0.25f));
    EXPECT_EQ(mono.Format(), SampleFormat::Float32);
    EXPECT_DOUBLE_EQ(mono.Duration(), 1.0);
    EXPECT_NE(mono.Serial(), stereo.Serial());
}

TEST(AudioClipTest, RejectsMalformedPcm) {
    EXPECT_THROW(AudioClip("rate", 100, 1, std::vector<int16_t>{}), ArgumentError);
    EXPECT_THROW(AudioClip("channels", 44100, 6, std::vector<int16_t>{}), ArgumentError);
    // Three samples do not fill whole stereo frames.
    EXPECT_THROW(AudioClip("frame", 44100, 2, std::vector<int16_t>{1, 2, 3}), ArgumentError);
    EXPECT_THROW(
        AudioClip("nan", 44100, 1, std::vector<float>{0.0f, std::numeric_limits<float>::quiet_NaN()}),
        ArgumentError);
}

}  // namespace
}  // namespace vora
