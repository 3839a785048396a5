#pragma once
// Reminders scheduled ahead with the timers of the user's systemd, so that they come while the
// application is closed: one timer and one service unit a reminder in the user's unit folder
// ("<prefix>-reminder-<id>.timer" and ".service"), the service running
// `<executable> notify <id> --data-dir <data folder>`. Only numbers and the two paths go into a
// unit, each quoted and escaped for systemd (no '%' specifier, no '$' variable, no quote or line
// break can change what runs); systemctl is run without a shell, one argument a word.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/notification_driver.hpp"

namespace vora {

/// Runs a program (argv[0] looked up in PATH) without a shell, its output dropped; returns its exit
/// code, 127 when it cannot be started.
using CommandRunner = std::function<int(const std::vector<std::string>& argv)>;
/// The runner that starts real processes.
int RunProgram(const std::vector<std::string>& argv);

/// One argument of an ExecStart= line, quoted: '\\' and '"' escaped, '%' as "%%", '$' as "$$".
/// ArgumentError for control bytes (a line break would end the line).
std::string QuoteUnitArgument(std::string_view argument);
/// The OnCalendar= value of a local wall-clock time, as the UTC moment the system's time zone gives
/// it ("2027-03-28 01:30:00 UTC"): a local time skipped by a move to summer time comes as the
/// moment after the gap, a repeated one as its first occurrence.
std::string CalendarOfLocalTime(int64_t localTime);

/// The user's systemd timers of one application.
class SystemdTimerScheduler {
public:
    struct Options {
        /// Where the units are written (UserUnitDir() for the real user).
        std::filesystem::path unitDir;
        /// First part of the unit names; letters, digits, '-' and '_'.
        std::string unitPrefix;
        std::filesystem::path executable;
        std::filesystem::path dataDir;
        /// Runs systemctl (RunProgram for the real one; tests record the calls).
        CommandRunner run = RunProgram;
    };

    /// ArgumentError for a prefix with other characters or empty paths.
    explicit SystemdTimerScheduler(Options options);

    /// "$XDG_CONFIG_HOME/systemd/user", else "~/.config/systemd/user"; empty without either.
    static std::filesystem::path UserUnitDir();

    /// A user systemd answers (`systemctl --user show-environment` succeeds).
    bool Available() const;
    /// Leaves exactly the timers of `plan`: the others of this prefix are stopped, disabled and
    /// removed, the plan's are written, loaded, enabled and started. False, logged, when a step
    /// fails.
    bool Replace(const std::vector<PlannedNotification>& plan);

    /// "<prefix>-reminder-<id>" (without the suffix).
    std::string UnitName(int id) const;
    std::string TimerUnitText(const PlannedNotification& notification) const;
    std::string ServiceUnitText(const PlannedNotification& notification) const;
    /// The ids of this prefix's timer units in the unit folder, ascending.
    std::vector<int> InstalledIds() const;

private:
    bool Systemctl(std::vector<std::string> arguments) const;

    Options options_;
};

}  // namespace vora
