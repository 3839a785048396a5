/*
 * Smooths by moving y_ towards each input by the fraction a_, so samples must arrive in order and
 * each channel needs its own filter.
 */
#include "engine/audio/filters.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vora {

LowPassFilter::LowPassFilter(double cutoffHz, int sampleRate) : sampleRate_(sampleRate) {
    SetCutoff(cutoffHz);
}

void LowPassFilter::SetCutoff(double cutoffHz) {
    // At 44100 Hz the upper limit is 21609 Hz.
    const double fc = std::clamp(cutoffHz, 1.0, sampleRate_ * 0.49);
    a_ = 1.0 - std::exp(-2.0 * std::numbers::pi * fc / sampleRate_);
}

float LowPassFilter::Process(float x) {
    y_ += a_ * (static_cast<double>(x) - y_);
    return static_cast<float>(y_);
}

}  // namespace vora
