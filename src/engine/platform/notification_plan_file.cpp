/*
 * Turns a list of reminders into a JSON file and back, and hands clicked ids over through a text
 * file with one id a line. Times cross the plan file as local date texts, so FormatLocalDateTime
 * and ParseLocalDateTimeText must stay inverses of each other; fractions of a second are lost on
 * the way. Reading a plan is strict and throws at the first bad entry, while taking clicks skips
 * bad lines and logs what fails.
 */
#include "engine/platform/notification_plan_file.hpp"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/error.hpp"
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text_file.hpp"
#include "engine/platform/local_clock.hpp"

namespace vora {
namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;
/// A plan file is a few reminders; anything near this is not one.
constexpr std::uintmax_t kMaxPlanBytes = 1u << 20;

// Rounds towards minus infinity, where plain division rounds towards zero. With a = -1 and b =
// 86'400 the quotient is 0 with a remainder of -1, and as the signs differ 1 is taken off, giving
// -1. b must not be 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

std::string FormatLocalDateTime(int64_t localTime) {
    // Floored so that times before 1970 land on the right day: one second before the epoch gives
    // seconds = -1, days = -1 and inDay = 86'399, which prints as 1969-12-31T23:59:59.
    const int64_t seconds = FloorDiv(localTime - ILocalClock::kUnixEpochFileTime, kTicksPerSecond);
    const int64_t days = FloorDiv(seconds, 86'400);
    const int64_t inDay = seconds - days * 86'400;
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{days}}};
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(inDay / 3600), static_cast<int>(inDay / 60 % 60),
                  static_cast<int>(inDay % 60));
    return text;
}

std::optional<int64_t> ParseLocalDateTimeText(const std::string& text) {
    // The length is tested first, which keeps each fixed index used here and in `number` inside
    // the text.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    // Reads `count` digits and gives -1 at the first character that is not one, so signs and
    // spaces are refused too.
    const auto number = [&text](std::size_t from, std::size_t count) {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9') return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    // A month or day of 0 passes this test and is caught by date.ok() below, together with dates
    // such as 30 February.
    if (year < 0 || month < 0 || day < 0 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{year},
                                           std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    if (!date.ok()) return std::nullopt;
    const int64_t days = std::chrono::sys_days{date}.time_since_epoch().count();
    // For 1970-01-02T00:00:01 days is 1, the sum is 86'401 seconds, and the result lies
    // 864'010'000'000 ticks after the epoch. `days` is 64 bits wide, which keeps the
    // multiplication from overflowing an int.
    return ILocalClock::kUnixEpochFileTime +
           (days * 86'400 + hour * 3600 + minute * 60 + second) * kTicksPerSecond;
}

std::filesystem::path NotificationPlanPath(const std::filesystem::path& dataDir) {
    return dataDir / kNotificationsFolderName / "plan.json";
}

std::filesystem::path NotificationClicksPath(const std::filesystem::path& dataDir) {
    return dataDir / kNotificationsFolderName / "clicks";
}

void WriteNotificationPlan(const std::filesystem::path& dataDir,
                           const std::vector<PlannedNotification>& plan) {
    Json reminders = Json::array();
    for (const PlannedNotification& n : plan)
        reminders.push_back(Json{
            {"id", n.id}, {"time", FormatLocalDateTime(n.localTime)}, {"title", n.title}, {"text", n.text}});
    const std::filesystem::path path = NotificationPlanPath(dataDir);
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    // A folder that is already there is no error for create_directories, so this throws on real
    // failures.
    if (ec) throw GeneralError(path.parent_path().string() + ": cannot make the folder: " + ec.message());
    // Texts that are not UTF-8 are written replaced, never refused: the plan is still a plan.
    ReplaceFile(path.string(),
                Json{{"reminders", reminders}}.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
}

// All or nothing: the first entry that does not fit throws, with its index in the message, and no
// partial plan is returned.
std::vector<PlannedNotification> ReadNotificationPlan(const std::filesystem::path& dataDir) {
    const std::filesystem::path path = NotificationPlanPath(dataDir);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        throw GeneralError(path.string() + ": no reminders were planned here");
    const std::string bytes = ReadTextFile(path.string(), kMaxPlanBytes);
    const auto bad = [&path](const std::string& why) { return GeneralError(path.string() + ": " + why); };
    Json json;
    try {
        json = Json::parse(bytes);
    } catch (const std::exception& error) {
        throw bad(std::string("not JSON: ") + error.what());
    }
    if (!json.is_object() || !json.contains("reminders") || !json["reminders"].is_array())
        throw bad("no \"reminders\" list");
    std::vector<PlannedNotification> plan;
    for (std::size_t i = 0; i < json["reminders"].size(); ++i) {
        const Json& entry = json["reminders"][i];
        const std::string where = "reminders[" + std::to_string(i) + "]";
        if (!entry.is_object()) throw bad(where + " is not an object");
        const auto text = [&](const char* key) {
            if (!entry.contains(key) || !entry[key].is_string())
                throw bad(where + "." + key + " is not a text");
            return entry[key].get<std::string>();
        };
        // The range is tested on the 64-bit value, before the narrowing to int below: 2147483648
        // is refused here instead of turning into some other id.
        if (!entry.contains("id") || !entry["id"].is_number_integer() || entry["id"].get<int64_t>() < 0 ||
            entry["id"].get<int64_t>() > INT32_MAX)
            throw bad(where + ".id is not a whole number from 0");
        PlannedNotification n;
        n.id = entry["id"].get<int>();
        const std::optional<int64_t> time = ParseLocalDateTimeText(text("time"));
        if (!time) throw bad(where + ".time is not a local date and time (YYYY-MM-DDTHH:MM:SS)");
        n.localTime = *time;
        n.title = text("title");
        n.text = text("text");
        plan.push_back(std::move(n));
    }
    return plan;
}

bool AppendNotificationClick(const std::filesystem::path& dataDir, int id) {
    const std::filesystem::path path = NotificationClicksPath(dataDir);
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    // A folder that could not be made is not tested on its own: the stream then fails to open and
    // the result is false.
    std::ofstream out(path, std::ios::app);
    out << id << "\n";
    // Flushed before the state is read, since a full disk may show only once the buffered bytes
    // are written out.
    out.flush();
    return static_cast<bool>(out);
}

std::vector<int> TakeNotificationClicks(const std::filesystem::path& dataDir) {
    const std::filesystem::path path = NotificationClicksPath(dataDir);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return {};
    // Renamed before reading: a click appended meanwhile starts a new file for the next start.
    const std::filesystem::path taken = path.string() + ".taken";
    std::filesystem::rename(path, taken, ec);
    if (ec) {
        Log::Warning("[Notifications] Cannot take the clicks in " + EscapeControlBytes(path.string()) + ": " +
                     ec.message());
        return {};
    }
    std::vector<int> ids;
    std::string bytes;
    try {
        bytes = ReadTextFile(taken.string(), kMaxPlanBytes);
    } catch (const std::exception& error) {
        Log::Warning(std::string("[Notifications] ") + EscapeControlBytes(error.what()));
    }
    std::istringstream lines(bytes);
    for (std::string line; std::getline(lines, line);) {
        int id = 0;
        const auto parsed = std::from_chars(line.data(), line.data() + line.size(), id);
        // The whole line has to be the number: "12" is kept, "12x" stops early at the x, an empty
        // line is a parse error, and "-3" parses but is below 0.
        if (parsed.ec == std::errc() && parsed.ptr == line.data() + line.size() && id >= 0) ids.push_back(id);
    }
    std::filesystem::remove(taken, ec);
    return ids;
}

}  // namespace vora
