/*
 * Works out the wait before a retry from a failure count, a random spread and an optional
 * server-given minimum, which ParseRetryAfter reads from header text.
 */
#include "framework/net/retry_backoff.hpp"

#include <algorithm>

#include "engine/platform/device_id.hpp"

namespace vora {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

RetryBackoff::RetryBackoff(double firstDelaySeconds) : RetryBackoff(firstDelaySeconds, EntropySeed64()) {}

RetryBackoff::RetryBackoff(double firstDelaySeconds, uint64_t seed)
    : firstDelay_(std::clamp(firstDelaySeconds, 0.0, kMaxDelaySeconds)), draws_(seed) {}

double RetryBackoff::NextDelay(std::optional<double> retryAfterSeconds) {
    // The count stops at a million: the wait reached its ceiling long before, and the count
    // never overflows however long the failures last.
    if (failures_ < 1 << 20) ++failures_;
    double base = firstDelay_;
    // With a first delay of 5, the third failure doubles twice and gives 20.
    for (int i = 1; i < failures_ && base < kMaxDelaySeconds; ++i) base *= 2.0;
    base = std::min(base, kMaxDelaySeconds);
    // A draw of 0 gives a factor of 0.8, and 0.5 gives 1.0.
    const double factor = 1.0 - kJitter + 2.0 * kJitter * draws_.Unit();
    double delay = std::min(base * factor, kMaxDelaySeconds);
    // Applied after the 300 s ceiling, so a server can stretch the wait to 3600 s but never
    // shorten it.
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
        // Summing in a double keeps a very long digit string from overflowing an integer;
        // NextDelay caps the result.
        seconds = seconds * 10.0 + (c - '0');
    }
    return seconds;
}

}  // namespace vora
