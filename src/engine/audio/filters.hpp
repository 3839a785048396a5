#pragma once
// One-pole filters: enough to soften square waves and noise without ringing.

namespace vora {

/// Low-pass with a cutoff in Hz; the cutoff may move per sample.
class LowPassFilter {
public:
    LowPassFilter(double cutoffHz, int sampleRate);
    void SetCutoff(double cutoffHz);
    float Process(float x);

private:
    double sampleRate_;
    double a_ = 1.0;
    double y_ = 0.0;
};

/// High-pass as the input minus its low-passed part.
class HighPassFilter {
public:
    HighPassFilter(double cutoffHz, int sampleRate) : lowPass_(cutoffHz, sampleRate) {}
    void SetCutoff(double cutoffHz) { lowPass_.SetCutoff(cutoffHz); }
    float Process(float x) { return x - lowPass_.Process(x); }

private:
    LowPassFilter lowPass_;
};

}  // namespace vora
