/*
 * Produces a repeatable number sequence from one global state. Seeding mixes the seed into four
 * words, each draw advances them, and both ranges map a single draw to their interval.
 */
#include "engine/core/random.hpp"

namespace vora {
namespace {

Random::State g_state{1, 0, 0, 0};

inline uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

}  // namespace

void Random::InitState(int32_t seed) {
    uint32_t x = static_cast<uint32_t>(seed);
    uint32_t out[4];
    for (uint32_t& s : out) {
        x = x + 0x9E3779B9u;
        uint32_t z = x;
        z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
        z = (z ^ (z >> 13)) * 0xC2B2AE35u;
        z = z ^ (z >> 16);
        s = z;
    }
    // An all-zero state would yield zeros forever, since the step only shifts, rotates and XORs.
    if ((out[0] | out[1] | out[2] | out[3]) == 0) out[0] = 1;
    g_state = {out[0], out[1], out[2], out[3]};
}

uint32_t Random::NextUInt() {
    State& s = g_state;
    const uint32_t result = Rotl(s.s1 * 5u, 7) * 9u;
    const uint32_t t = s.s1 << 9;
    s.s2 ^= s.s0;
    s.s3 ^= s.s1;
    s.s1 ^= s.s2;
    s.s0 ^= s.s3;
    s.s2 ^= t;
    s.s3 = Rotl(s.s3, 11);
    return result;
}

int32_t Random::Range(int32_t min, int32_t max) {
    // Drawn before the empty-range check, so the sequence advances equally for every range.
    const uint32_t u = NextUInt();
    if (max <= min) return min;
    // Subtracted in 64 bits because the full int32 span overflows 32. For 5 to 8 the span is 3,
    // and a draw of 10 gives 6.
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    return static_cast<int32_t>(static_cast<int64_t>(min) + (u % span));
}

float Random::Range(float min, float max) {
    const uint32_t u = NextUInt();
    // Keeps 24 bits, which a float holds exactly; the largest, 16777215, gives exactly 1.
    const float f = static_cast<float>(u >> 8) / 16777215.0f;
    return min + ((max - min) * f);
}

Random::State Random::GetState() {
    return g_state;
}
void Random::SetState(const State& state) {
    g_state = state;
}

}  // namespace vora
