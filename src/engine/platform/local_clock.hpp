#pragma once
// The local date and time as a file time: 100-nanosecond ticks since
// 1 January 1601 of the local wall clock. The free currency timer keeps its
// moments in this form, so a difference of two of them is in ticks; the level
// generator's reseed takes the same moment in milliseconds since 1970.
#include <cstdint>

namespace vora {

/// Source of the local date and time.
class ILocalClock {
public:
    virtual ~ILocalClock() = default;
    /// Now, as local file-time ticks.
    virtual int64_t NowFileTime() const = 0;

    /// Ticks from 1601-01-01 to 1970-01-01.
    static constexpr int64_t kUnixEpochFileTime = 116'444'736'000'000'000;

    /// Milliseconds from 1 January 1970 to the local time `fileTime`.
    static int64_t MillisSince1970(int64_t fileTime) { return (fileTime - kUnixEpochFileTime) / 10'000; }
};

/// A clock that only moves when told to (tests, tools, headless runs).
class ManualLocalClock final : public ILocalClock {
public:
    /// 100-nanosecond ticks per second.
    static constexpr int64_t kTicksPerSecond = 10'000'000;

    explicit ManualLocalClock(int64_t fileTime = 0) : now_(fileTime) {}

    int64_t NowFileTime() const override { return now_; }
    void Set(int64_t fileTime) { now_ = fileTime; }
    /// Moves the clock by whole seconds (backwards for a negative count).
    void AdvanceSeconds(int64_t seconds) { now_ += seconds * kTicksPerSecond; }

private:
    int64_t now_;
};

}  // namespace vora
