#pragma once
// The global seeded generator. Its algorithm is pinned (xoshiro128** seeded
// through a splitmix-style mixer) so that a level is named by parameter set and
// seed on every machine and compiler. Every Range call consumes exactly one
// NextUInt(). Never replace it with std:: distributions.
#include <cstdint>

namespace vora {

/// Process-wide pinned random generator.
class Random {
public:
    struct State {
        uint32_t s0, s1, s2, s3;
        bool operator==(const State&) const = default;
    };

    static void InitState(int32_t seed);
    static uint32_t NextUInt();
    /// min included, max excluded; returns min when max <= min.
    static int32_t Range(int32_t min, int32_t max);
    /// Both ends included, in 32-bit float.
    static float Range(float min, float max);

    static State GetState();
    static void SetState(const State& state);
};

}  // namespace vora
