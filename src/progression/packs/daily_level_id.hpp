#pragma once
// How the gameplay names the puzzle of the day: the pair (kDailyPackID, days since 1970-01-01 of its
// date). No pack has that number, so the pack record, the next level and the pack rewards never
// take it for a pack level; the gameplay builds the level from the date (generation/daily_level).
#include <optional>

#include "framework/utils/tuple.hpp"
#include "generation/daily_level.hpp"

namespace vora {

/// The pack number of the puzzle of the day, beyond any pack file's.
inline constexpr int kDailyPackID = 1'000'000;

inline bool IsDailyLevel(const Tuple<int, int>& level) {
    return level.first() == kDailyPackID && level.second() >= 0;
}

inline Tuple<int, int> DailyLevelOf(const DailyDate& date) {
    return Tuple<int, int>(kDailyPackID, static_cast<int>(date.DaysSince1970()));
}

/// The date of a puzzle of the day, none for another level.
inline std::optional<DailyDate> DateOfDailyLevel(const Tuple<int, int>& level) {
    if (!IsDailyLevel(level)) return std::nullopt;
    return DailyDate::FromDaysSince1970(level.second());
}

}  // namespace vora
