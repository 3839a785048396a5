#include "economy/spin/spin_draws.hpp"

#include <array>
#include <cstring>

#include "engine/platform/device_id.hpp"

namespace vora {

SpinDraws::SpinDraws() {
    const std::array<uint8_t, 16> bytes = EntropyBytes128();
    uint64_t a = 0, b = 0;
    std::memcpy(&a, bytes.data(), sizeof a);
    std::memcpy(&b, bytes.data() + sizeof a, sizeof b);
    state_ = a ^ (b * 0x9E3779B97F4A7C15ull);
}

uint64_t SpinDraws::Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double SpinDraws::Unit() {
    return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

int64_t SpinDraws::Below(int64_t count) {
    if (count <= 0) return 0;
    // Rejects the top remainder so that every value is equally likely.
    const uint64_t bound = static_cast<uint64_t>(count);
    const uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    uint64_t value = Next();
    while (value >= limit) value = Next();
    return static_cast<int64_t>(value % bound);
}

float SpinDraws::Range(float min, float max) {
    return min + static_cast<float>(Unit()) * (max - min);
}

}  // namespace vora
