#pragma once
// Calendar dates of local file times (ILocalClock): the day a daily reward belongs to and the local
// midnight that starts the next one. Dates come from calendar arithmetic on the local wall clock, so
// a day is the calendar's day whatever its length (23 or 25 hours on a change of summer time).
#include <cstdint>

namespace vora {

/// A local calendar date.
struct LocalDate {
    int year = 1601;
    /// 1 to 12.
    int month = 1;
    /// 1 to 31.
    int day = 1;
    /// 1 to 366.
    int dayOfYear = 1;

    bool operator==(const LocalDate&) const = default;
};

/// The local date of a local file time (ticks since 1601-01-01 00:00 local); times before 1601 count
/// as that first day.
LocalDate LocalDateOf(int64_t localFileTime);
/// The local file time of the midnight that starts the date after the one of `localFileTime`.
int64_t NextLocalMidnight(int64_t localFileTime);

}  // namespace vora
