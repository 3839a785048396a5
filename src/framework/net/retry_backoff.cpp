#include "framework/net/retry_backoff.hpp"

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/platform/device_id.hpp"

namespace vora {
namespace {

uint64_t EntropySeed() {
    const std::array<uint8_t, 16> bytes = EntropyBytes128();
    uint64_t a = 0, b = 0;
    std::memcpy(&a, bytes.data(), sizeof a);
    std::memcpy(&b, bytes.data() + sizeof a, sizeof b);
    return a ^ (b * 0x9E3779B97F4A7C15ull);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

RetryBackoff::RetryBackoff(double firstDelaySeconds) : RetryBackoff(firstDelaySeconds, EntropySeed()) {}

RetryBackoff::RetryBackoff(double firstDelaySeconds, uint64_t seed)
    : firstDelay_(std::clamp(firstDelaySeconds, 0.0, kMaxDelaySeconds)), state_(seed) {}

double RetryBackoff::Unit() {
    // splitmix64
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

double RetryBackoff::NextDelay(std::optional<double> retryAfterSeconds) {
    // The count stops at a million: the wait reached its ceiling long before, and the count
    // never overflows however long the failures last.
    if (failures_ < 1 << 20) ++failures_;
    double base = firstDelay_;
    for (int i = 1; i < failures_ && base < kMaxDelaySeconds; ++i) base *= 2.0;
    base = std::min(base, kMaxDelaySeconds);
    const double factor = 1.0 - kJitter + 2.0 * kJitter * Unit();
    double delay = std::min(base * factor, kMaxDelaySeconds);
    if (retryAfterSeconds && *retryAfterSeconds > 0.0)
        delay = std::max(delay, std::min(*retryAfterSeconds, kMaxRetryAfterSeconds));
    return delay;
}

std::optional<double> RetryBackoff::ParseRetryAfter(std::string_view value) {
    while (!value.empty() && IsBlank(value.front())) value.remove_prefix(1);
    while (!value.empty() && IsBlank(value.back())) value.remove_suffix(1);
    if (value.empty()) return std::nullopt;
    double seconds = 0.0;
    for (const char c : value) {
        if (c < '0' || c > '9') return std::nullopt;
        seconds = seconds * 10.0 + (c - '0');
    }
    return seconds;
}

}  // namespace vora
