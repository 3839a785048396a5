/*
 * Reads the analytics log of one data folder and prints its events on standard output, one a line,
 * while refusals and notes go to standard error. The command line is checked in full before the
 * folder is looked at, so a bad option ends with 2 whatever the disk holds. The events are then
 * filtered by name, cut to the tail and formatted.
 */
#include "app/analytics_tool.hpp"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_identity.hpp"
#include "engine/core/log.hpp"
#include "engine/core/standard_output.hpp"
#include "engine/platform/analytics_event_store.hpp"
#include "engine/platform/data_path.hpp"

namespace vora {
namespace {

constexpr const char* kName = "vora analytics";

// One event a line: the name, then each parameter as key=value (texts in JSON quotes, so an
// address with spaces or control bytes stays one readable value), then the back ends it skipped.
std::string EventLine(const StoredAnalyticsEvent& event) {
    std::string line = EscapeControlBytes(event.name);
    // The indent of -1 keeps nested values on one line, and the replace handler substitutes
    // invalid UTF-8 where dump would otherwise throw.
    for (const auto& [key, value] : event.parameters.items())
        line +=
            " " + EscapeControlBytes(key) + "=" + value.dump(-1, ' ', false, Json::error_handler_t::replace);
    for (const std::string& id : event.excluded) line += " (not sent to " + EscapeControlBytes(id) + ")";
    return line;
}

int Fail(int code, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", kName, message.c_str());
    return code;
}

int Run(int argc, const char* const* argv) {
    CLI::App app{"vora analytics: print the analytics events recorded in a data folder"};
    app.name(kName);
    std::string dataDir;
    std::string tailText;
    std::string eventName;
    app.add_option("--data-dir", dataDir, "data folder (default: the game's own)");
    app.add_option("--tail", tailText, "only the last N events (after --event)");
    app.add_option("--event", eventName, "only events of this name");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // CallForHelp derives from ParseError, so it must be caught first; exit prints the help
        // and gives 0.
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::string msg = e.what();
        for (char& c : msg)
            if (c == '\n') c = ' ';
        return Fail(2, EscapeControlBytes(msg));
    }
    std::size_t tail = 0;
    // Counting the option tells an empty --tail value, which is refused below, from no --tail at
    // all.
    bool tailGiven = app.count("--tail") > 0;
    if (tailGiven) {
        const char* first = tailText.data();
        const char* last = first + tailText.size();
        const auto parsed = std::from_chars(first, last, tail);
        // from_chars stops at the first non-digit: "12x" yields 12 but leaves ptr at the x, so it
        // is refused. A minus sign or an overflowing number sets ec.
        if (tailText.empty() || parsed.ec != std::errc() || parsed.ptr != last || tail == 0)
            return Fail(2, "--tail: '" + EscapeControlBytes(tailText.substr(0, 40)) +
                               "' is not a whole number of events above 0");
    }

    DataPath path(GameIdentity().dataFolder);
    if (!dataDir.empty()) path.SetOverride(dataDir);
    const std::filesystem::path data = path.Resolve();
    // With an error code is_directory does not throw; a failed query counts as no folder.
    std::error_code ec;
    // Looking only reads: nothing is made in a missing folder.
    if (!std::filesystem::is_directory(data, ec))
        return Fail(1, "no data folder at " + EscapeControlBytes(data.string()));
    const std::filesystem::path folder = data / kAnalyticsFolderName;
    AnalyticsEventLog log;
    try {
        log = ReadAnalyticsEvents(folder);
    } catch (const std::exception& error) {
        return Fail(1, error.what());
    }
    for (const std::string& note : log.skipped) std::fprintf(stderr, "%s: skipped %s\n", kName, note.c_str());

    // These pointers point into log.events, which must stay unchanged until the printing is done.
    std::vector<const StoredAnalyticsEvent*> shown;
    for (const StoredAnalyticsEvent& event : log.events)
        if (eventName.empty() || event.name == eventName) shown.push_back(&event);
    // With 10 matches and a tail of 3 the first 7 go. The size test keeps end minus tail from
    // passing the beginning.
    if (tailGiven && shown.size() > tail)
        shown.erase(shown.begin(), shown.end() - static_cast<std::ptrdiff_t>(tail));
    // An empty result is still a success. Since tail is at least 1, only the name filter can empty
    // the list here.
    if (log.events.empty())
        std::fprintf(stderr, "%s: no events recorded in %s\n", kName,
                     EscapeControlBytes(folder.string()).c_str());
    else if (shown.empty())
        std::fprintf(stderr, "%s: no events named '%s'\n", kName, EscapeControlBytes(eventName).c_str());
    for (const StoredAnalyticsEvent* event : shown) std::printf("%s\n", EventLine(*event).c_str());
    return 0;
}

}  // namespace

int RunAnalyticsTool(int argc, const char* const* argv) {
    if (!StandardOutputIsOpen(kName)) return 1;
    // Run has printed everything before FinishStandardOutput is entered, and that call decides the
    // final exit code.
    return FinishStandardOutput(kName, Run(argc, argv));
}

}  // namespace vora
