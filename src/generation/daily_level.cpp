/*
 * Turns a calendar date into a day count and uses that count as the level number of a seed search.
 * `GenerateDailyLevel` tries successive numbers until a search finds a seed. The conversions use
 * integers only, without clock, time zone or locale, so a date gives the same number everywhere.
 */
#include "generation/daily_level.hpp"

#include <cstdio>

#include "generation/seed_search.hpp"

namespace vora {

namespace {

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// `month` must be 1 to 12, because it indexes the table directly.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

std::string DailyDate::ToIso() const {
    char text[16];
    // The remainders limit the digits, so even out-of-range fields fit the 16-byte buffer.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year % 10000, month % 100, day % 100);
    return text;
}

// Days from civil dates and back: the era arithmetic of the proleptic Gregorian calendar.
int64_t DailyDate::DaysSince1970() const {
    // Years are counted from March, which puts the leap day last. January and February therefore
    // belong to the year before.
    const int64_t y = static_cast<int64_t>(year) - (month <= 2 ? 1 : 0);
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yearOfEra = y - era * 400;
    const int64_t m = month;
    // For 1970-01-01 this gives 306, in year 369 of era 4. `dayOfEra` is then 135080, and 584388 +
    // 135080 - 719468 = 0.
    const int64_t dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

DailyDate DailyDate::FromDaysSince1970(int64_t days) {
    const int64_t z = days + 719468;
    // Division truncates toward zero, so negative counts are shifted first to round down.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t dayOfEra = z - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months since March, 0 to 11; 10 and 11 are January and February of the next year.
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    DailyDate date;
    date.day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    date.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    date.year = static_cast<int>(yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0));
    return date;
}

bool IsValidDailyDate(const DailyDate& date) {
    // The month range is tested before `DaysInMonth` reads its table.
    return date.year >= 1970 && date.year <= 9999 && date.month >= 1 && date.month <= 12 && date.day >= 1 &&
           date.day <= DaysInMonth(date.year, date.month);
}

std::optional<DailyDate> ParseIsoDate(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto number = [&text](std::size_t from, std::size_t count) {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            // -1 lies outside the range of each field, so the validity test below rejects it.
            if (text[i] < '0' || text[i] > '9') return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const DailyDate date{number(0, 4), number(5, 2), number(8, 2)};
    if (!IsValidDailyDate(date)) return std::nullopt;
    return date;
}

std::optional<DailyLevel> GenerateDailyLevel(LevelGenerator& generator, const DailyDate& date) {
    const int64_t first = date.DaysSince1970();
    for (int32_t block = 0; block < kDailyBlocks; ++block) {
        // Dates of 1970..9999 stay far below the largest level number.
        const int32_t levelNumber = static_cast<int32_t>(first + block);
        SeedSearch search(generator, levelNumber);
        if (search.Run() != SeedSearch::Status::Found) continue;
        DailyLevel daily;
        daily.date = date;
        daily.levelNumber = levelNumber;
        daily.seed = search.seed();
        // The search is local to this pass, so the level is moved out before it ends.
        daily.level = std::move(search.level());
        return daily;
    }
    return std::nullopt;
}

}  // namespace vora
