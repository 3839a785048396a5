/*
 * Two command-line runs over the reminder plan of one data folder: one prints the plan, the other
 * shows a single entry through the desktop's notification service, waits for a click and then
 * turns its own process into the game. Both go through the same steps of parsing, resolving the
 * folder and reading the plan, and report a failure on stderr with exit code 2 for a bad command
 * line and 1 otherwise. The click is saved before the game is opened, because a successful start
 * does not return here.
 */
#include "app/notifications_tool.hpp"

#include <unistd.h>
#include <CLI/CLI.hpp>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_identity.hpp"
#include "engine/core/log.hpp"
#include "engine/core/standard_output.hpp"
#include "engine/platform/data_path.hpp"
#ifndef __EMSCRIPTEN__
#include "engine/platform/dbus_notifier.hpp"
#endif
#include "engine/platform/notification_plan_file.hpp"

namespace vora {
namespace {

// Hands the code back so that a caller can report and leave in one statement. The message is
// printed as given, so text from outside goes through EscapeControlBytes before it gets here.
int Fail(const char* tool, int code, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", tool, message.c_str());
    return code;
}

/// Parses the command line; an exit code when the run ends here.
std::optional<int> Parse(CLI::App& app, const char* tool, int argc, const char* const* argv) {
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // CallForHelp derives from ParseError, so it has to be caught first; exit prints the help
        // text and gives 0.
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::string msg = e.what();
        // Line breaks become spaces so that the error stays on one line after the tool's name.
        for (char& c : msg)
            if (c == '\n') c = ' ';
        return Fail(tool, 2, EscapeControlBytes(msg));
    }
    return std::nullopt;
}

// Accepts digits only, over the whole text: "12x" stops at the x and is refused, "-5" parses but
// is negative, and a number too large for int comes back with an error code. "0" is accepted.
std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || parsed.ec != std::errc() || parsed.ptr != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

// An empty argument keeps the default folder. The result is absolute, so messages and the
// --data-dir passed on to the game do not depend on the working directory.
std::filesystem::path DataFolder(const std::string& dataDir) {
    DataPath path(GameIdentity().dataFolder);
    if (!dataDir.empty()) path.SetOverride(dataDir);
    return std::filesystem::absolute(path.Resolve());
}

constexpr const char* kListName = "vora notifications";
constexpr const char* kNotifyName = "vora notify";

int RunList(int argc, const char* const* argv) {
    CLI::App app{"vora notifications: list the reminders planned in a data folder"};
    app.name(kListName);
    std::string dataDir;
    app.add_option("--data-dir", dataDir, "data folder (default: the game's own)");
    // Help also yields a value here (0), so the test is for presence, not for a nonzero code.
    if (const auto code = Parse(app, kListName, argc, argv)) return *code;
    const std::filesystem::path data = DataFolder(dataDir);
    // With the error code the check does not throw; a path that cannot be examined is reported
    // like a folder that does not exist.
    std::error_code ec;
    if (!std::filesystem::is_directory(data, ec))
        return Fail(kListName, 1, "no data folder at " + EscapeControlBytes(data.string()));
    std::vector<PlannedNotification> plan;
    try {
        plan = ReadNotificationPlan(data);
    } catch (const std::exception& error) {
        return Fail(kListName, 1, EscapeControlBytes(error.what()));
    }
    // An empty plan is no failure: the note goes to stderr, stdout stays empty and the exit code
    // is 0.
    if (plan.empty()) std::fprintf(stderr, "%s: no reminders are planned\n", kListName);
    for (const PlannedNotification& n : plan) {
        // The cuts below need ten characters of date, one separator and then the time: "2030-05-01
        // 09:30:00" gives "2030-05-01" and "09:30".
        const std::string time = FormatLocalDateTime(n.localTime);
        std::printf("%d  %s %s  %s\n", n.id, time.substr(0, 10).c_str(), time.substr(11, 5).c_str(),
                    EscapeControlBytes(n.title).c_str());
    }
    return 0;
}

// Becomes the game on the data folder: under a timer's service the game then is the service's own
// process, which its manager leaves running (a child would be stopped with the service).
void OpenGame(const std::filesystem::path& data) {
    std::error_code ec;
    // The link names the running executable itself, so the game starts from the same binary
    // whatever argv[0] or PATH say.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return;
    const std::string program = self.string();
    const std::string dataText = data.string();
    // execv takes an array of non-const pointers ended by a null one; the two local strings own
    // the characters and must live until the call.
    std::vector<char*> args = {const_cast<char*>(program.c_str()), const_cast<char*>("--data-dir"),
                               const_cast<char*>(dataText.c_str()), nullptr};
    // Replacing the process drops whatever stdio still buffers, so every output stream is written
    // out first.
    std::fflush(nullptr);
    // Returns only when the start failed, which leaves the report to the caller.
    execv(program.c_str(), args.data());
}

int RunNotify(int argc, const char* const* argv) {
    CLI::App app{"vora notify: show a planned reminder and open the game when it is clicked"};
    app.name(kNotifyName);
    std::string idText;
    std::string dataDir;
    // Kept as text so that WholeNumber applies the same strict rule to it as to the id.
    std::string waitText = "3600";
    bool noOpen = false;
    app.add_option("id", idText, "the reminder's id (as `vora notifications` lists it)")->required();
    app.add_option("--data-dir", dataDir, "data folder (default: the game's own)");
    app.add_option("--wait-seconds", waitText, "how long a click is waited for (default 3600)");
    app.add_flag("--no-open", noOpen, "save a click without starting the game");
    if (const auto code = Parse(app, kNotifyName, argc, argv)) return *code;
    const std::optional<int> id = WholeNumber(idText);
    if (!id)
        return Fail(kNotifyName, 2,
                    "'" + EscapeControlBytes(idText.substr(0, 40)) + "' is not a reminder id");
    const std::optional<int> wait = WholeNumber(waitText);
    if (!wait)
        return Fail(
            kNotifyName, 2,
            "--wait-seconds: '" + EscapeControlBytes(waitText.substr(0, 40)) + "' is not a whole number");
    const std::filesystem::path data = DataFolder(dataDir);
    std::vector<PlannedNotification> plan;
    try {
        plan = ReadNotificationPlan(data);
    } catch (const std::exception& error) {
        return Fail(kNotifyName, 1, EscapeControlBytes(error.what()));
    }
    // Points into `plan`, which must stay unchanged while it is used. The loop does not stop at a
    // match, so the last of several equal ids would win.
    const PlannedNotification* reminder = nullptr;
    for (const PlannedNotification& n : plan)
        if (n.id == *id) reminder = &n;
    // A timer left from an older plan finds its reminder gone: that plan was replaced.
    if (!reminder)
        return Fail(kNotifyName, 1,
                    "the reminder " + std::to_string(*id) + " is not planned in " +
                        EscapeControlBytes(data.string()));
#ifdef __EMSCRIPTEN__
    // A page has no notification service of the desktop to show it through.
    return Fail(kNotifyName, 1, "reminders are not shown in the browser");
#else
    DbusNotifier notifier(GameIdentity().name);
    bool clicked = false;
    bool closed = false;
    // Both handlers ignore the id, since this notifier shows a single reminder; they only set
    // flags that the loop reads between Dispatch calls.
    notifier.onClicked = [&clicked](int) { clicked = true; };
    notifier.onClosed = [&closed](int) { closed = true; };
    if (!notifier.Show(reminder->id, reminder->title, reminder->text))
        return Fail(kNotifyName, 1, "the reminder could not be shown (no notification service answers)");
    // The steady clock keeps the wait unaffected by changes of the system time. With 0 seconds the
    // loop body is skipped and only the final Dispatch runs.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(*wait);
    while (!clicked && !closed && std::chrono::steady_clock::now() < end) notifier.Dispatch(200);
    // One more pass gives a click still queued when the loop ended a last chance to set its flag.
    notifier.Dispatch(0);
    // A reminder that was closed or left alone until the time ran out still counts as shown.
    if (!clicked) return 0;
    if (!AppendNotificationClick(data, reminder->id))
        return Fail(kNotifyName, 1, "the click could not be saved in " + EscapeControlBytes(data.string()));
    if (noOpen) return 0;
    OpenGame(data);
    // Reached only when OpenGame came back, so the start has failed although the click is already
    // saved.
    return Fail(kNotifyName, 1, "the game could not be started");
#endif
}

}  // namespace

// Checks stdout before any work, because the listing is the whole result of this run.
int RunNotificationsTool(int argc, const char* const* argv) {
    if (!StandardOutputIsOpen(kListName)) return 1;
    return FinishStandardOutput(kListName, RunList(argc, argv));
}

// No such check up front: apart from help, this run reports on stderr, and a reminder can be shown
// without stdout. When the game takes over the process, FinishStandardOutput is not reached.
int RunNotifyTool(int argc, const char* const* argv) {
    return FinishStandardOutput(kNotifyName, RunNotify(argc, argv));
}

}  // namespace vora
