// The game binary: boots the boot scene, which waits for the platform and loads
// the main scene, whose context starts the game's modules.
#include <CLI/CLI.hpp>

#include <cstring>
#include <string>

#include "app/game_boot.hpp"
#include "app/game_identity.hpp"
#include "app/prefs_tool.hpp"

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "prefs") == 0) return vora::RunPrefsTool(argc - 1, argv + 1);

    std::string remoteConfigEndpoint;
    std::string assetsDir;
    vora::ApplicationOptions options = vora::ApplicationOptions::Parse(
        argc, argv,
        [&](CLI::App& parser) {
            parser.add_option("--remote-config", remoteConfigEndpoint,
                              "remote-configuration endpoint (https; none by default)");
            parser.add_option("--assets-dir", assetsDir, "assets folder (the build's own by default)")
                ->type_name("DIR");
        },
        vora::GameIdentity());
    if (options.exitCode) return *options.exitCode;

    vora::Application app(options);
    vora::GamePlatform platform;
    if (!assetsDir.empty()) platform.resources = vora::Resources(assetsDir);
    platform.remoteConfig.endpoint = remoteConfigEndpoint;
    vora::InstallGame(app, platform);
    return app.Run();
}
