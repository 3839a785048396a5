#pragma once
// When the last advertisement started, process-wide, on the steady clock: a change of the wall
// clock (a time zone, a manual setting) while an advertisement plays does not change its duration.
#include <chrono>
#include <functional>

namespace vora {

/// The start of the last advertisement.
class AdStaticData {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    /// Now is the start of the last advertisement.
    static void AdStarted();
    /// Seconds since the last AdStarted (since the first use when none started yet).
    static float TotalSecondSinceAdStart();

    /// The clock read (the steady clock by default; tests step their own). Resets the start.
    static void SetClock(Clock clock);
    /// Forgets the start: the next use starts the count.
    static void Reset();
};

}  // namespace vora
