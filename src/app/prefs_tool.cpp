/*
 * Reads one preferences store and prints either a tab-separated line for each entry or the value
 * under a single key. Run goes from the command line to the file's existence to a read-only open,
 * and each step has its own message on stderr. Both subcommands format values through ValueText,
 * so a key prints the same text either way.
 */
#include "app/prefs_tool.hpp"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "app/game_identity.hpp"
#include "engine/core/log.hpp"
#include "engine/core/standard_output.hpp"
#include "engine/platform/data_path.hpp"
#include "engine/platform/preferences_store.hpp"

namespace vora {
namespace {

// Without a default case a compiler can warn about a type added later; the "?" covers a value
// outside the enumeration.
const char* TypeText(PreferenceType type) {
    switch (type) {
        case PreferenceType::Int:
            return "int";
        case PreferenceType::Float:
            return "float";
        case PreferenceType::String:
            return "string";
    }
    return "?";
}

// Values as the game wrote them: records are their JSON text already.
std::string ValueText(const PreferencesStore& store, const PreferenceKey& k) {
    switch (k.type) {
        case PreferenceType::Int:
            return std::to_string(store.GetInt(k.key));
        case PreferenceType::Float: {
            char buf[64];
            // Nine significant digits are enough to get the same float back: 0.1f prints as
            // 0.100000001.
            std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(store.GetFloat(k.key)));
            return buf;
        }
        case PreferenceType::String:
            return store.GetString(k.key);
    }
    return {};
}

int Run(int argc, const char* const* argv) {
    CLI::App app{"vora prefs: show the saved preferences of a data folder"};
    app.name("vora prefs");
    std::string dataDir;
    app.add_option("--data-dir", dataDir, "data folder (default: the game's own)");
    // Exactly one subcommand must be given, so below a run that is not `list` is `get`.
    app.require_subcommand(1);
    auto* list = app.add_subcommand("list", "every key with its type and value");
    std::string key;
    auto* get = app.add_subcommand("get", "the value under one key");
    get->add_option("key", key, "preference key")->required();
    // Bound to the same variable as the option on `app`, so --data-dir may stand before or after
    // the subcommand's name.
    list->add_option("--data-dir", dataDir, "data folder");
    get->add_option("--data-dir", dataDir, "data folder");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // The parser's text may span several lines; it is flattened to keep the report on one.
        std::string msg = e.what();
        for (char& c : msg)
            if (c == '\n') c = ' ';
        std::fprintf(stderr, "vora prefs: %s\n", EscapeControlBytes(msg).c_str());
        return 2;
    }

    DataPath path(GameIdentity().dataFolder);
    if (!dataDir.empty()) path.SetOverride(dataDir);
    const std::filesystem::path file = path.Resolve() / kPreferencesFileName;
    // Looking only reads: a missing or damaged store is reported, never moved or created.
    std::error_code ec;
    // A folder of that name, or a path that cannot be examined, counts as a missing store too.
    if (!std::filesystem::is_regular_file(file, ec)) {
        std::fprintf(stderr, "vora prefs: no preferences store at %s\n",
                     EscapeControlBytes(file.string()).c_str());
        return 1;
    }
    // Set before the store is opened, so that log messages below error level do not mix with the
    // tool's output on the console.
    Log::SetConsoleLevel(LogLevel::Error);
    std::string error;
    std::optional<PreferencesStore> opened = PreferencesStore::OpenReadOnly(file, error);
    if (!opened) {
        std::fprintf(stderr, "vora prefs: cannot read the preferences store at %s: %s\n",
                     EscapeControlBytes(file.string()).c_str(), EscapeControlBytes(error).c_str());
        return 1;
    }
    const PreferencesStore& store = *opened;
    // A subcommand converts to true when it was given on the command line.
    if (*list) {
        for (const auto& k : store.Keys())
            std::printf("%s\t%s\t%s\n", k.key.c_str(), TypeText(k.type), ValueText(store, k).c_str());
        return 0;
    }
    // The type is asked for first because ValueText picks the getter by it. It also tells a
    // missing key (exit 1) from an empty string, which prints a blank line and exits 0.
    const auto type = store.TypeOf(key);
    if (!type) {
        std::fprintf(stderr, "vora prefs: no value under \"%s\"\n", EscapeControlBytes(key).c_str());
        return 1;
    }
    std::printf("%s\n", ValueText(store, {key, *type}).c_str());
    return 0;
}

}  // namespace

// Fails at once when stdout is not open, before the command line is looked at.
int RunPrefsTool(int argc, const char* const* argv) {
    if (!StandardOutputIsOpen("vora prefs")) return 1;
    return FinishStandardOutput("vora prefs", Run(argc, argv));
}

}  // namespace vora
