#pragma once
// How long a network loop waits before it tries again: the first delay after one failure, doubled
// with every further failure up to a ceiling, spread by ±20 % so that many devices that lost the
// network together do not return together. A server's Retry-After lengthens the next wait.
// The spread comes from a generator of its own: the pinned level generator must never move.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/split_mix.hpp"

namespace vora {

class RetryBackoff {
public:
    /// The longest wait that doubling reaches (5 minutes).
    static constexpr double kMaxDelaySeconds = 300.0;
    /// The longest Retry-After honoured (1 hour); a longer one waits this long.
    static constexpr double kMaxRetryAfterSeconds = 3600.0;
    /// The spread around the doubled delay: a wait is within ±20 % of it.
    static constexpr double kJitter = 0.2;

    /// Seeded from the system's entropy source.
    explicit RetryBackoff(double firstDelaySeconds);
    /// Seeded by the caller, for tests.
    RetryBackoff(double firstDelaySeconds, uint64_t seed);

    /// Counts one failure and returns the wait before the next try, in seconds: the first delay
    /// times 2^(failures - 1), at most kMaxDelaySeconds, spread by ±kJitter and never above
    /// kMaxDelaySeconds; at least `retryAfterSeconds` (capped at kMaxRetryAfterSeconds) when given.
    double NextDelay(std::optional<double> retryAfterSeconds = std::nullopt);
    /// After a success: the next failure waits the first delay again.
    void Reset() { failures_ = 0; }

    /// Failures counted since the last Reset().
    int Failures() const { return failures_; }
    double FirstDelay() const { return firstDelay_; }

    /// A Retry-After header's value in seconds: a whole number of seconds, blanks around it
    /// allowed. Anything else (a date, a negative or fractional number, text) is none.
    static std::optional<double> ParseRetryAfter(std::string_view value);

private:
    double firstDelay_;
    SplitMix64 draws_;
    int failures_ = 0;
};

}  // namespace vora
