// The game binary: boots the boot scene, which waits for the platform and loads
// the main scene, whose context starts the game's modules.
#include <cstring>
#include <string>

#include "app/game_boot.hpp"
#include "app/prefs_tool.hpp"

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "prefs") == 0) return vora::RunPrefsTool(argc - 1, argv + 1);

    std::string remoteConfigEndpoint;
    vora::ApplicationOptions options = vora::ApplicationOptions::Parse(argc, argv, [&](CLI::App& parser) {
        vora::AddTextOption(parser, "--remote-config", remoteConfigEndpoint,
                            "remote-configuration endpoint (https; none by default)");
    });
    if (options.exitCode) return *options.exitCode;

    vora::Application app(options);
    vora::GamePlatform platform;
    platform.remoteConfig.endpoint = remoteConfigEndpoint;
    vora::InstallGame(app, platform);
    return app.Run();
}
