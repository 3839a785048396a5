/*
 * Sends sines far below and far above a 500 Hz cutoff through the low-pass and high-pass filters
 * and compares the level that comes out.
 */
#include "engine/audio/filters.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace vora {
namespace {

constexpr int kRate = 44100;

double Rms(double hz, bool highPass) {
    LowPassFilter low(500.0, kRate);
    HighPassFilter high(500.0, kRate);
    double sum = 0.0;
    for (int i = 0; i < kRate; ++i) {
        const auto x = static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * i / kRate));
        const float y = highPass ? high.Process(x) : low.Process(x);
        // The first tenth of a second is left out so that the filter's start-up does not count.
        if (i > kRate / 10) sum += static_cast<double>(y) * y;
    }
    // A sine of amplitude 1 has an RMS of 1 / sqrt(2), so after this factor an unchanged signal
    // reads about 1. The divisor is the number of samples summed.
    return std::sqrt(sum / (kRate - kRate / 10 - 1)) * std::numbers::sqrt2;
}

TEST(FiltersTest, PassTheirBandAndDampTheOther) {
    EXPECT_GT(Rms(50.0, false), 0.95);
    EXPECT_LT(Rms(10000.0, false), 0.06);
    EXPECT_LT(Rms(50.0, true), 0.12);
    EXPECT_GT(Rms(10000.0, true), 0.95);
}

}  // namespace
}  // namespace vora
