#pragma once
// The particle systems' own generator (xorshift64*): effects must not draw from the global seeded
// generator, whose sequence decides the levels.
#include <cstdint>

namespace vora {

/// Small deterministic generator; the same seed gives the same sequence everywhere.
class ParticleRandom {
public:
    explicit ParticleRandom(std::uint64_t seed = 1) { Seed(seed); }
    /// Restarts the sequence; seed 0 is mapped to a fixed non-zero state.
    void Seed(std::uint64_t seed) { state_ = seed ? seed : 0x9e3779b97f4a7c15ull; }
    std::uint64_t Next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545f4914f6cdd1dull;
    }
    /// Uniform in [0, 1).
    float Value() { return static_cast<float>(Next() >> 40) / static_cast<float>(1u << 24); }
    /// Uniform in [min, max).
    float Range(float min, float max) { return min + (max - min) * Value(); }

private:
    std::uint64_t state_ = 1;
};

}  // namespace vora
