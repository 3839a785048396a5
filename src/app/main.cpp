// The game binary: boots the boot scene, which waits for the platform and loads
// the main scene, whose context starts the game's modules.
#include <cstdio>
#include <cstring>
#include <string>

#include "app/game_boot.hpp"
#include "app/game_identity.hpp"
#include "app/prefs_tool.hpp"
#include "generation/level_code.hpp"

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "prefs") == 0) return vora::RunPrefsTool(argc - 1, argv + 1);

    std::string remoteConfigEndpoint;
    std::string assetsDir;
    std::string levelCode;
    std::string customLevels;
    vora::ApplicationOptions options = vora::ApplicationOptions::Parse(
        argc, argv,
        [&](CLI::App& parser) {
            vora::AddTextOption(parser, "--remote-config", remoteConfigEndpoint,
                                "remote-configuration endpoint (https; none by default)");
            vora::AddTextOption(parser, "--assets-dir", assetsDir,
                                "assets folder (the build's own by default)");
            vora::AddTextOption(parser, "--custom-levels", customLevels,
                                "where the editor saves levels (default assets/levels/custom)");
            vora::AddTextOption(parser, "--level", levelCode,
                                "play a level code (V1-... or R1-...) in the editor's player");
        },
        vora::GameIdentity());
    if (options.exitCode) return *options.exitCode;
    if (!levelCode.empty()) {
        try {
            vora::DecodeLevelCode(levelCode);
        } catch (const vora::LevelCodeError& e) {
            std::fprintf(stderr, "vora: %s\n", e.what());
            return 2;
        }
        options.scene = "editor";
    }

    vora::Application app(options);
    vora::GamePlatform platform;
    if (!assetsDir.empty()) platform.resources = vora::Resources(assetsDir);
    platform.remoteConfig.endpoint = remoteConfigEndpoint;
    platform.levelCode = levelCode;
    platform.customLevelDir = customLevels;
    vora::InstallGame(app, platform);
    return app.Run();
}
