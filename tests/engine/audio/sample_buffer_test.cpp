/*
 * Checks SampleBuffer's editing steps on short buffers of constant values: mixing at an offset in
 * seconds, setting levels, fading, and turning the result into an AudioClip.
 */
#include "engine/audio/sample_buffer.hpp"

#include <gtest/gtest.h>

#include "engine/core/error.hpp"

namespace vora {
namespace {

SampleBuffer Filled(size_t n, float value, int rate = 1000) {
    SampleBuffer b(rate, n);
    for (size_t i = 0; i < n; ++i) b[i] = value;
    return b;
}

TEST(SampleBufferTest, MixInCutsOrWrapsAtTheEnd) {
    SampleBuffer cut(1000, 10);
    // At 1000 Hz, 0.008 s is sample 8, so two of the four samples fit and the rest are dropped.
    // With wrapping, below, those two land on 0 and 1.
    cut.MixIn(Filled(4, 1.0f), 0.008, 0.5f);
    EXPECT_FLOAT_EQ(cut[8], 0.5f);
    EXPECT_FLOAT_EQ(cut[9], 0.5f);
    EXPECT_FLOAT_EQ(cut[0], 0.0f);

    SampleBuffer wrapped(1000, 10);
    wrapped.MixIn(Filled(4, 1.0f), 0.008, 0.5f, true);
    EXPECT_FLOAT_EQ(wrapped[0], 0.5f);
    EXPECT_FLOAT_EQ(wrapped[1], 0.5f);
    EXPECT_FLOAT_EQ(wrapped[2], 0.0f);

    SampleBuffer early(1000, 4);
    // Starts two samples before the buffer, so the source's last two land on 0 and 1.
    early.MixIn(Filled(4, 1.0f), -0.002);
    EXPECT_FLOAT_EQ(early[1], 1.0f);
    EXPECT_FLOAT_EQ(early[2], 0.0f);
    EXPECT_THROW(early.MixIn(Filled(1, 1.0f, 2000), 0.0), ArgumentError);
}

TEST(SampleBufferTest, LevelsAndFades) {
    SampleBuffer b = Filled(100, -0.5f);
    // -6 dB is 10^(-6/20), about 0.501.
    b.NormalizePeak(DecibelsToGain(-6.0f));
    EXPECT_NEAR(b.Peak(), 0.501f, 1e-3f);
    // Each fade covers 10 samples, so index 95 lies inside the fade-out and 50 outside both.
    b.FadeIn(0.01);
    b.FadeOut(0.01);
    EXPECT_EQ(b[0], 0.0f);
    EXPECT_EQ(b[99], 0.0f);
    EXPECT_LT(std::abs(b[95]), std::abs(b[50]));
    SampleBuffer silent(1000, 10);
    // There is no peak to scale from, so silence has to stay silence.
    silent.NormalizePeak(0.5f);
    EXPECT_EQ(silent.Peak(), 0.0f);
}

TEST(SampleBufferTest, ToClipClampsToFullScale) {
    SampleBuffer b(8000, 3);
    b[0] = 2.0f;
    b[1] = -2.0f;
    b[2] = 0.5f;
    const AudioClipPtr pcm = b.ToClip("pcm");
    EXPECT_EQ(pcm->Int16Samples()[0], 32767);
    // Full scale is symmetric here: the lowest value written is -32767, not -32768.
    EXPECT_EQ(pcm->Int16Samples()[1], -32767);
    const AudioClipPtr f = b.ToClip("float", SampleFormat::Float32);
    EXPECT_EQ(f->FloatSamples()[1], -1.0f);
    EXPECT_EQ(f->FloatSamples()[2], 0.5f);
}

}  // namespace
}  // namespace vora
