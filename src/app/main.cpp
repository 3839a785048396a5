// The game binary: boots the boot scene, which waits for the platform and loads
// the main scene, whose context starts the game's modules.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include "app/analytics_tool.hpp"
#include "app/editor_boot.hpp"
#include "app/game_boot.hpp"
#include "app/game_clock.hpp"
#include "app/game_identity.hpp"
#include "app/prefs_tool.hpp"
#include "app/texts_tool.hpp"
#include "app/wiring_tool.hpp"
#include "engine/core/log.hpp"
#include "engine/core/standard_output.hpp"
#include "services/localization/language.hpp"

// Runs in a fixed order: tool names first, then option parsing, then checks of the values given,
// and only then the application. A value that fails its check ends the process with code 2 and a
// message on stderr, before an Application exists. What passes is copied into the options or the
// platform, from which the game is installed and run.
int main(int argc, char** argv) {
    // Tools are matched before the options are parsed, so the game's parser does not see their
    // arguments. Each gets the list shifted by one: for "vora prefs x" the tool receives argc 2
    // with "prefs" as its argv[0].
    if (argc >= 2 && std::strcmp(argv[1], "prefs") == 0) return vora::RunPrefsTool(argc - 1, argv + 1);
    if (argc >= 2 && std::strcmp(argv[1], "analytics") == 0)
        return vora::RunAnalyticsTool(argc - 1, argv + 1);
    if (argc >= 2 && std::strcmp(argv[1], "texts") == 0) return vora::RunTextsTool(argc - 1, argv + 1);
    if (argc >= 2 && std::strcmp(argv[1], "wiring") == 0) return vora::RunWiringTool(argc - 1, argv + 1);

    std::string remoteConfigEndpoint;
    std::string configOverrideFile;
    std::string caFile;
    std::string assetsDir;
    std::string levelCode;
    std::string customLevels;
    std::string language;
    std::string now;
    bool noConsent = false;
    // The callback binds the locals above by reference, so they must be declared before this call
    // and hold their final values only after it.
    vora::ApplicationOptions options = vora::ApplicationOptions::Parse(
        argc, argv,
        [&](CLI::App& parser) {
            vora::AddTextOption(parser, "--remote-config", remoteConfigEndpoint,
                                "remote-configuration endpoint (https; none by default)");
            vora::AddTextOption(parser, "--config-override", configOverrideFile,
                                "JSON of config values over the shipped ones, as the remote configuration "
                                "sends them (endpoints, ids)");
            vora::AddTextOption(parser, "--ca-file", caFile,
                                "PEM file of certificate authorities trusted for https peers besides the "
                                "system's");
            vora::AddTextOption(parser, "--assets-dir", assetsDir,
                                "assets folder (the build's own by default)");
            vora::AddTextOption(parser, "--custom-levels", customLevels,
                                "where the editor saves levels (default assets/levels/custom)");
            vora::AddTextOption(
                parser, "--lang", language,
                "language of the texts (en, ar, de, ja, pt-BR, ...; the device's by default)");
            vora::AddTextOption(parser, "--level", levelCode,
                                "play a level code (V1-... or R1-...) in the editor's player");
            vora::AddTextOption(
                parser, "--now", now,
                "local date and time the clock stands at, YYYY-MM-DDTHH:MM[:SS] (tests, screenshots)");
            vora::AddFlagOption(parser, "--no-consent", noConsent,
                                "start without the consent pop-up (scripted runs; nothing is stored)");
        },
        vora::GameIdentity());
    if (options.exitCode) return vora::FinishStandardOutput("vora", *options.exitCode);
    // Empty means the option was not given and passes. The check covers the form of the code, not
    // whether texts exist for it.
    if (!language.empty() && !vora::Language::IsWellFormedCode(language)) {
        // The quoted value is cut to 40 bytes before escaping, so the cut cannot split an escape,
        // and control bytes do not reach the terminal raw.
        std::fprintf(stderr, "vora: --lang: '%s' is not a language code (such as en, ar or pt-BR)\n",
                     vora::EscapeControlBytes(language.substr(0, 40)).c_str());
        return 2;
    }
    // Stays empty without --now, which leaves the clock unpinned; text that does not parse is an
    // error instead of a fallback to the current time.
    std::optional<int64_t> pinnedNow;
    if (!now.empty()) {
        pinnedNow = vora::ParseLocalDateTime(now);
        if (!pinnedNow) {
            std::fprintf(stderr, "vora: --now: '%s' is not a local date and time as YYYY-MM-DDTHH:MM[:SS]\n",
                         vora::EscapeControlBytes(now.substr(0, 40)).c_str());
            return 2;
        }
    }
    vora::ConfigOverrides configOverrides;
    if (!configOverrideFile.empty()) {
        std::string error;
        std::optional<vora::ConfigOverrides> read =
            vora::ConfigOverrides::ReadFile(configOverrideFile, error);
        if (!read) {
            std::fprintf(stderr, "vora: --config-override: '%s': %s\n",
                         vora::EscapeControlBytes(configOverrideFile).c_str(),
                         vora::EscapeControlBytes(error).c_str());
            return 2;
        }
        configOverrides = std::move(*read);
    }
    if (!caFile.empty()) {
        // libcurl reads the file only when a transfer starts: a wrong path is said here instead.
        std::error_code ec;
        // Both tests are needed: a directory can open as a stream on some systems, and a regular
        // file may lack read permission. The error_code overload reports a failed lookup as false
        // instead of throwing.
        if (!std::filesystem::is_regular_file(caFile, ec) || !std::ifstream(caFile)) {
            std::fprintf(stderr, "vora: --ca-file: '%s' is not a readable file\n",
                         vora::EscapeControlBytes(caFile).c_str());
            return 2;
        }
        options.caFile = caFile;
    }
    if (!levelCode.empty()) {
        // Checked before anything starts: a code that cannot be played never opens a window.
        const vora::Resources resources = assetsDir.empty() ? vora::Resources() : vora::Resources(assetsDir);
        // The code is checked against the same assets folder the platform gets below, so the
        // answer holds for the resources the game will use.
        if (const auto problem = vora::LevelCodePlayProblem(levelCode, resources)) {
            std::fprintf(stderr, "vora: %s\n", vora::EscapeControlBytes(*problem).c_str());
            return 2;
        }
        // A level code overrides whatever scene the options named.
        options.scene = "editor";
    }

    // The application is built from the options, so every change to them has to come before this
    // line.
    vora::Application app(options);
    vora::GamePlatform platform;
    if (!assetsDir.empty()) platform.content.resources = vora::Resources(assetsDir);
    platform.options.remoteConfig.endpoint = remoteConfigEndpoint;
    platform.options.remoteConfig.caFile = caFile;
    platform.options.configOverrides = std::move(configOverrides);
    platform.options.levelCode = levelCode;
    platform.options.customLevelDir = customLevels;
    platform.options.language = language;
    platform.options.askConsent = !noConsent;
    platform.options.now = pinnedNow;
    // The platform must be filled in completely before it is handed over, and the game installed
    // before Run, whose result becomes the exit code.
    vora::InstallGame(app, platform);
    return app.Run();
}
