#pragma once
// The puzzle of the day: one level a calendar date, the same on every machine. The date names a
// level number (its days since 1970-01-01) of one parameter set (`kDailyParametersID`); the level
// is that number's first accepted seed, found by the ordinary seed search, so it is built by the
// pinned generator exactly as pack levels are. A block whose every seed is rejected passes to the
// next level numbers (at most `kDailyBlocks`), which every machine does alike.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "generation/level_generator.hpp"

namespace vora {

/// A calendar date (proleptic Gregorian).
struct DailyDate {
    int year = 1970;
    /// 1 to 12.
    int month = 1;
    /// 1 to 31.
    int day = 1;

    bool operator==(const DailyDate&) const = default;
    /// "2027-01-15".
    std::string ToIso() const;
    /// Days from 1970-01-01 (negative before it).
    int64_t DaysSince1970() const;
    /// The date `days` after 1970-01-01.
    static DailyDate FromDaysSince1970(int64_t days);
};

/// Whether year/month/day is a real date of the years 1970..9999.
bool IsValidDailyDate(const DailyDate& date);
/// Reads "YYYY-MM-DD"; none for anything else (other lengths, signs, 2027-02-30).
std::optional<DailyDate> ParseIsoDate(const std::string& text);

/// The parameter set the puzzle of the day is generated from (five to six cells wide, multicolour
/// tiles).
inline constexpr int32_t kDailyParametersID = 3;
/// Blocks of seeds tried before the search gives up.
inline constexpr int32_t kDailyBlocks = 8;

/// The puzzle of one date.
struct DailyLevel {
    DailyDate date;
    int32_t parametersID = kDailyParametersID;
    /// The level number whose block held the seed.
    int32_t levelNumber = 0;
    int32_t seed = 0;
    std::unique_ptr<LevelModel> level;
};

/// Generates the puzzle of `date` with `generator`, whose parameters must be the set
/// `kDailyParametersID` with its validators initialised; none when every block is rejected.
std::optional<DailyLevel> GenerateDailyLevel(LevelGenerator& generator, const DailyDate& date);

}  // namespace vora
