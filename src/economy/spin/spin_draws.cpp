#include "economy/spin/spin_draws.hpp"

#include "engine/platform/device_id.hpp"

namespace vora {

SpinDraws::SpinDraws() : mix_(EntropySeed64()) {}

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
