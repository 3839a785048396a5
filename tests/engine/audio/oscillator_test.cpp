/*
 * Checks oscillators by the statistics of their output instead of stored samples: cycles per
 * second, range and mean for the periodic waveforms, repeatability for noise. PitchSweep is
 * checked at single points in time.
 */
#include "engine/audio/oscillator.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace vora {
namespace {

constexpr int kRate = 44100;

TEST(OscillatorTest, PeriodicWaveformsRunAtTheirFrequencyWithinRange) {
    for (Waveform w : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw}) {
        SCOPED_TRACE(static_cast<int>(w));
        Oscillator osc(w, kRate);
        int rising = 0;
        float previous = osc.Next(440.0);
        float low = previous;
        float high = previous;
        double sum = 0.0;
        // One second of samples, so the number of crossings is the frequency. The tolerance of 1
        // covers a cycle cut at either end.
        for (int i = 1; i < kRate; ++i) {
            const float x = osc.Next(440.0);
            // Saw falls through zero once a cycle; the others rise through it once.
            if (w == Waveform::Saw ? (previous > 0.0f && x <= 0.0f) : (previous < 0.0f && x >= 0.0f))
                ++rising;
            low = std::min(low, x);
            high = std::max(high, x);
            sum += x;
            previous = x;
        }
        EXPECT_NEAR(rising, 440, 1);
        // The outputs may overshoot 1 by a tenth, but must also come close to full level.
        EXPECT_GE(low, -1.1f);
        EXPECT_LE(high, 1.1f);
        EXPECT_GT(high, 0.9f);
        EXPECT_NEAR(sum / kRate, 0.0, 0.01);
    }
}

TEST(OscillatorTest, NoiseIsDeterministicPerSeedAndCentred) {
    Oscillator a(Waveform::Noise, kRate, 7);
    Oscillator b(Waveform::Noise, kRate, 7);
    Oscillator c(Waveform::Noise, kRate, 8);
    double sum = 0.0;
    int differs = 0;
    for (int i = 0; i < 10000; ++i) {
        const float x = a.Next(0.0);
        // Equal seeds must give equal samples, while seed 8 may match in fewer than 100 of the
        // 10000.
        EXPECT_EQ(x, b.Next(0.0));
        if (x != c.Next(0.0)) ++differs;
        ASSERT_LE(std::abs(x), 1.0f);
        sum += x;
    }
    EXPECT_NEAR(sum / 10000.0, 0.0, 0.03);
    EXPECT_GT(differs, 9900);
}

TEST(PitchSweepTest, MovesExponentiallyThenHolds) {
    const PitchSweep sweep{200.0, 800.0, 1.0};
    EXPECT_DOUBLE_EQ(sweep.At(0.0), 200.0);
    // Halfway is the geometric mean, 200 * sqrt(800 / 200) = 400; a linear sweep would give 500.
    EXPECT_NEAR(sweep.At(0.5), 400.0, 1e-9);
    EXPECT_DOUBLE_EQ(sweep.At(1.0), 800.0);
    EXPECT_DOUBLE_EQ(sweep.At(5.0), 800.0);
    // A sweep of zero length must still give a usable frequency.
    EXPECT_DOUBLE_EQ((PitchSweep{300.0, 300.0, 0.0}.At(2.0)), 300.0);
}

}  // namespace
}  // namespace vora
