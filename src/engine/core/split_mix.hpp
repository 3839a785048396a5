#pragma once
// splitmix64: the small generator behind every draw that is not level generation (the prize
// wheel, the cross promotion's pick, the retry spread, the reminders' order). Each owner keeps
// its own, so none of them ever moves the pinned generator that names levels.
#include <cstdint>

namespace vora {

class SplitMix64 {
public:
    explicit SplitMix64(uint64_t seed) : state_(seed) {}

    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// Uniform in [0, 1), 53 bits.
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

private:
    uint64_t state_;
};

}  // namespace vora
