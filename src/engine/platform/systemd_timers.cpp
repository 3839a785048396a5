/*
 * Turns a list of planned reminders into systemd user units, a timer and a service per reminder,
 * and drives `systemctl --user` to activate them. Replace is the centre: it renders the unit
 * texts, compares the ids found on disk with the plan, retires the surplus timers, writes the new
 * files, then reloads, enables and restarts. The unit folder is the only record of what is
 * installed, so the id encoded in each file name must survive the round trip from UnitName to
 * InstalledIds. Commands go through the `run` option, which falls back to RunProgram.
 */
#include "engine/platform/systemd_timers.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <system_error>

#include "engine/core/error.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text_file.hpp"

extern char** environ;

namespace vora {
namespace {

constexpr std::string_view kReminderPart = "-reminder-";
// File-time ticks are 100 ns long; the constant below is the Unix epoch, 1970-01-01, counted in
// them from 1601.
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kUnixEpochFileTime = 116'444'736'000'000'000;

// Explicit ASCII ranges keep the result independent of the locale. Excluding '/', '.', '%' and
// whitespace lets the prefix go unescaped into file names and unit text.
bool IsUnitNamePart(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_';
    });
}

}  // namespace

// Runs a program found through PATH and waits for it. The result is its exit code, 127 when it
// could not be started or waited for, or 128 when it did not exit normally, such as after a
// signal.
int RunProgram(const std::vector<std::string>& argv) {
    if (argv.empty()) return 127;
    // The pointers borrow the strings of `argv`, which outlive the spawn; the array must end in a
    // null pointer.
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // The child inherits the environment, where `systemctl --user` finds the user's session.
    const int started = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return 127;
    int status = 0;
    // A signal can interrupt the wait; retrying keeps the child from being left unreaped.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return 127;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

// Quotes one ExecStart word. Backslash and quote get a backslash, while '%' and '$' are doubled
// because systemd would expand them as specifier and variable: `50%$x` becomes `"50%%$$x"`.
// Control bytes throw, since a line break would end the directive.
std::string QuoteUnitArgument(std::string_view argument) {
    std::string quoted = "\"";
    for (const char c : argument) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            throw ArgumentError("[Notifications] A unit argument cannot hold control bytes: " +
                                EscapeControlBytes(argument));
        if (c == '\\' || c == '"') quoted += '\\';
        if (c == '%') quoted += '%';
        if (c == '$') quoted += '$';
        quoted += c;
    }
    return quoted + "\"";
}

// Converts local file-time ticks into a UTC calendar expression. In a zone one hour ahead of UTC,
// ticks for 1970-01-02 00:00:00 local give "1970-01-01 23:00:00 UTC". Fractions of a second are
// dropped.
std::string CalendarOfLocalTime(int64_t localTime) {
    const int64_t local = (localTime - kUnixEpochFileTime) / kTicksPerSecond;
    // The wall-clock fields of the local time, then the moment the time zone gives them.
    const std::time_t asUtc = static_cast<std::time_t>(local);
    std::tm fields{};
    gmtime_r(&asUtc, &fields);
    // -1 lets mktime decide from the zone rules whether daylight saving applies on that date.
    fields.tm_isdst = -1;
    const std::time_t moment = std::mktime(&fields);
    std::tm utc{};
    gmtime_r(&moment, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d UTC", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

SystemdTimerScheduler::SystemdTimerScheduler(Options options) : options_(std::move(options)) {
    if (!IsUnitNamePart(options_.unitPrefix))
        throw ArgumentError("[Notifications] A unit prefix is letters, digits, '-' and '_': '" +
                            EscapeControlBytes(options_.unitPrefix) + "'");
    if (options_.unitDir.empty() || options_.executable.empty() || options_.dataDir.empty())
        throw ArgumentError("[Notifications] The timers need a unit folder, a program and a data folder");
    if (!options_.run) options_.run = RunProgram;
}

std::filesystem::path SystemdTimerScheduler::UserUnitDir() {
    // Relative or empty values count as unset. With neither variable usable the result is an empty
    // path, which the constructor refuses as a unit folder.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/')
        return std::filesystem::path(config) / "systemd" / "user";
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return std::filesystem::path(home) / ".config" / "systemd" / "user";
    return {};
}

bool SystemdTimerScheduler::Systemctl(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), {"systemctl", "--user"});
    const int code = options_.run(arguments);
    if (code == 0) return true;
    std::string line;
    for (const std::string& a : arguments) line += (line.empty() ? "" : " ") + a;
    Log::Warning("[Notifications] " + EscapeControlBytes(line) + " failed (" + std::to_string(code) + ")");
    return false;
}

bool SystemdTimerScheduler::Available() const {
    // Bypasses Systemctl so that a missing user manager logs no warning.
    return options_.run({"systemctl", "--user", "--quiet", "show-environment"}) == 0;
}

std::string SystemdTimerScheduler::UnitName(int id) const {
    return options_.unitPrefix + std::string(kReminderPart) + std::to_string(id);
}

std::string SystemdTimerScheduler::TimerUnitText(const PlannedNotification& n) const {
    return "[Unit]\nDescription=" + options_.unitPrefix + " reminder " + std::to_string(n.id) +
           "\n\n[Timer]\nOnCalendar=" + CalendarOfLocalTime(n.localTime) +
           "\nAccuracySec=1min\nUnit=" + UnitName(n.id) + ".service\n\n[Install]\nWantedBy=timers.target\n";
}

// The quoting throws on a path with control bytes; Replace catches that before touching the disk.
std::string SystemdTimerScheduler::ServiceUnitText(const PlannedNotification& n) const {
    return "[Unit]\nDescription=" + options_.unitPrefix + " reminder " + std::to_string(n.id) +
           "\n\n[Service]\nType=simple\nExecStart=" + QuoteUnitArgument(options_.executable.string()) + " " +
           QuoteUnitArgument("notify") + " " + QuoteUnitArgument(std::to_string(n.id)) + " " +
           QuoteUnitArgument("--data-dir") + " " + QuoteUnitArgument(options_.dataDir.string()) + "\n";
}

std::vector<int> SystemdTimerScheduler::InstalledIds() const {
    std::vector<int> ids;
    std::error_code ec;
    const std::string start = options_.unitPrefix + std::string(kReminderPart);
    // A folder that cannot be opened sets `ec` and yields no entries, so the result is empty.
    for (const auto& entry : std::filesystem::directory_iterator(options_.unitDir, ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(start) || !name.ends_with(".timer")) continue;
        // 6 is the length of ".timer": with prefix "app", "app-reminder-12.timer" leaves "12".
        const std::string number = name.substr(start.size(), name.size() - start.size() - 6);
        int id = -1;
        const auto parsed = std::from_chars(number.data(), number.data() + number.size(), id);
        // Accepts only the spelling UnitName produces; "007" or "12x" is skipped, as the id would
        // map back to another file name.
        if (parsed.ec == std::errc() && parsed.ptr == number.data() + number.size() && id >= 0 &&
            std::to_string(id) == number)
            ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

bool SystemdTimerScheduler::Replace(const std::vector<PlannedNotification>& plan) {
    // Built first: a unit that cannot be written (a path with a line break) changes nothing.
    std::vector<std::pair<std::string, std::string>> files;
    try {
        for (const PlannedNotification& n : plan) {
            files.emplace_back(UnitName(n.id) + ".timer", TimerUnitText(n));
            files.emplace_back(UnitName(n.id) + ".service", ServiceUnitText(n));
        }
    } catch (const std::exception& error) {
        Log::Error(std::string(error.what()));
        return false;
    }
    bool ok = true;
    std::vector<std::string> gone;
    // With 1, 2 and 5 installed and 2 and 7 planned, 1 and 5 are retired.
    for (const int id : InstalledIds())
        if (std::none_of(plan.begin(), plan.end(), [id](const PlannedNotification& n) { return n.id == id; }))
            gone.push_back(UnitName(id) + ".timer");
    if (!gone.empty()) {
        std::vector<std::string> disable = {"disable", "--now"};
        disable.insert(disable.end(), gone.begin(), gone.end());
        // The call stands before `&& ok` so it runs even after an earlier failure; the same holds
        // below.
        ok = Systemctl(disable) && ok;
    }
    std::error_code ec;
    // The timers are disabled and stopped before their files disappear. Removal errors are
    // ignored.
    for (const std::string& timer : gone) {
        std::filesystem::remove(options_.unitDir / timer, ec);
        std::filesystem::remove(options_.unitDir / (timer.substr(0, timer.size() - 6) + ".service"), ec);
    }
    if (!plan.empty()) {
        std::filesystem::create_directories(options_.unitDir, ec);
        for (const auto& [name, text] : files) {
            try {
                ReplaceFile((options_.unitDir / name).string(), text);
            } catch (const std::exception& error) {
                Log::Error("[Notifications] " + EscapeControlBytes(error.what()));
                return false;
            }
        }
    }
    // Needed after removals as well as writes, and before enable and restart, so the manager works
    // from the new unit texts.
    ok = Systemctl({"daemon-reload"}) && ok;
    if (!plan.empty()) {
        std::vector<std::string> timers;
        for (const PlannedNotification& n : plan) timers.push_back(UnitName(n.id) + ".timer");
        std::vector<std::string> enable = {"enable"};
        enable.insert(enable.end(), timers.begin(), timers.end());
        ok = Systemctl(enable) && ok;
        // A timer already running takes its new time only when started again.
        std::vector<std::string> restart = {"restart"};
        restart.insert(restart.end(), timers.begin(), timers.end());
        ok = Systemctl(restart) && ok;
    }
    return ok;
}

}  // namespace vora
