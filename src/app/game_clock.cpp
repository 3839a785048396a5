/*
 * Reads a pinned moment by fixed character positions: the length picks the form, the separators
 * are checked, and each field is then range-checked before the sum.
 */
#include "app/game_clock.hpp"

#include "engine/platform/local_clock.hpp"
#include "generation/daily_level.hpp"

namespace vora {

std::optional<int64_t> ParseLocalDateTime(const std::string& text) {
    if (text.size() != 16 && text.size() != 19) return std::nullopt;
    const std::optional<DailyDate> date = ParseIsoDate(text.substr(0, 10));
    if (!date || (text[10] != 'T' && text[10] != ' ') || text[13] != ':') return std::nullopt;
    if (text.size() == 19 && text[16] != ':') return std::nullopt;
    // A pair that is not two digits gives -1, which the range check below rejects; the length
    // check above keeps both indexes inside the text.
    const auto number = [&text](std::size_t from) {
        const char a = text[from], b = text[from + 1];
        if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
        return (a - '0') * 10 + (b - '0');
    };
    const int hour = number(11);
    const int minute = number(14);
    const int second = text.size() == 19 ? number(17) : 0;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    // No time zone is applied: 1970-01-02T01:00 gives 86400 + 3600 = 90000 seconds.
    const int64_t seconds = date->DaysSince1970() * 86'400 + hour * 3600 + minute * 60 + second;
    return ILocalClock::kUnixEpochFileTime + seconds * ManualLocalClock::kTicksPerSecond;
}

}  // namespace vora
