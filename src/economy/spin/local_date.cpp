/*
 * Turns local file times into calendar dates and finds the next local midnight by integer
 * arithmetic alone. Both functions first reduce the time to whole days since 1601-01-01 through
 * the same helper, so they agree on where a day begins, and times below 0 count as day 0. Nothing
 * is stored between calls.
 */
#include "economy/spin/local_date.hpp"

#include <limits>

namespace vora {
namespace {

constexpr int64_t kTicksPerDay = 86'400LL * 10'000'000LL;
/// Days from 1601-01-01 to 1970-01-01.
constexpr int64_t kDays1601To1970 = 134'774;

bool IsLeap(int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int64_t DaysOf(int64_t localFileTime) {
    return localFileTime < 0 ? 0 : localFileTime / kTicksPerDay;
}

}  // namespace

LocalDate LocalDateOf(int64_t localFileTime) {
    // The proleptic Gregorian calendar from a day count since 1970 (eras of 400 years).
    const int64_t z = DaysOf(localFileTime) - kDays1601To1970 + 719'468;
    const int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const int64_t dayOfEra = z - era * 146'097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    // Years run from 1 March here, so a leap day is the last day of its year and shifts no month.
    const int64_t dayOfMarchYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthFromMarch = (5 * dayOfMarchYear + 2) / 153;
    const int64_t day = dayOfMarchYear - (153 * monthFromMarch + 2) / 5 + 1;
    const int64_t month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    const int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);

    static constexpr int kDaysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    LocalDate date;
    date.year = static_cast<int>(year);
    date.month = static_cast<int>(month);
    date.day = static_cast<int>(day);
    // The table holds common years; 1 March 2024 is 59 + 1 + 1 = 61.
    date.dayOfYear =
        kDaysBeforeMonth[month - 1] + static_cast<int>(day) + (month > 2 && IsLeap(year) ? 1 : 0);
    return date;
}

int64_t NextLocalMidnight(int64_t localFileTime) {
    const int64_t days = DaysOf(localFileTime);
    // Near the top of the range the product below would overflow, so the largest time stands for
    // midnight.
    if (days >= std::numeric_limits<int64_t>::max() / kTicksPerDay - 1)
        return std::numeric_limits<int64_t>::max();
    return (days + 1) * kTicksPerDay;
}

}  // namespace vora
