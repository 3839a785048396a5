#pragma once
// The spin's own random draws (the prize position, the level-spin chance, the stop point inside a
// sector). They never touch the pinned level generator, which every level generation reseeds: a
// draw from it would be fixed by the last level loaded, and a draw here would shift the levels.
#include <cstdint>

#include "engine/core/split_mix.hpp"

namespace vora {

/// A splitmix64 sequence; seeded from the system's entropy unless a test names the seed.
class SpinDraws {
public:
    /// Seeded from the system's entropy source.
    SpinDraws();
    explicit SpinDraws(uint64_t seed) : mix_(seed) {}

    uint64_t Next() { return mix_.Next(); }
    /// Uniform in [0, 1).
    double Unit() { return mix_.Unit(); }
    /// Uniform in [0, count); 0 when count <= 0.
    int64_t Below(int64_t count);
    /// Uniform in [min, max).
    float Range(float min, float max);

private:
    SplitMix64 mix_;
};

}  // namespace vora
