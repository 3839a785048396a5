/*
 * Runs the whole game without a display in a throwaway data folder and prints the wiring of its
 * context. A hook at the end of each frame polls RunningGameContext, waits a few frames after the
 * launch, stores the formatted map and quits. The map is printed only after the application is
 * gone and the folder has been removed, so a failed start leaves stdout empty.
 */
#include "app/wiring_tool.hpp"

#include <unistd.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/framework_context_behaviour.hpp"
#include "app/game_boot.hpp"
#include "app/game_identity.hpp"
#include "engine/app/application.hpp"
#include "engine/core/error.hpp"
#include "engine/core/log.hpp"
#include "engine/di/wiring_map.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/runtime/scene_manager.hpp"

namespace vora {
namespace {

// Frames after the launch before the map is read: the main scene's views register as they start.
constexpr int kSettleFrames = 5;
// A start that takes longer than this has failed.
constexpr int kMaxFrames = 600;

// create_directory gives false for a name already taken, so a returned folder is always newly
// made; otherwise the next number is tried. Attempts 0 to 101 may fail before it throws. Without a
// temporary folder the current one is the base.
std::filesystem::path ScratchDataFolder() {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = ".";
    for (int attempt = 0;; ++attempt) {
        std::filesystem::path dir =
            base / ("vora-wiring-" + std::to_string(::getpid()) + "-" + std::to_string(attempt));
        if (std::filesystem::create_directory(dir, ec)) return dir;
        if (attempt > 100) throw GeneralError("cannot make a scratch data folder in " + base.string());
    }
}

}  // namespace

// Gives nullptr while the behaviour or its context is absent or the stage is not Launched, so it
// can be polled from the first frame on.
Context* RunningGameContext(Application& app) {
    auto* behaviour = app.GetEngine().Scenes().FindObjectOfType<FrameworkContextBehaviour>(true);
    FrameworkContext* context = behaviour ? behaviour->Context() : nullptr;
    if (!context || context->stage() != FrameworkContext::Stage::Launched) return nullptr;
    return context;
}

int RunWiringTool(int argc, const char* const* argv) {
    CLI::App parser{
        "vora wiring: the map of the game's composition (signals, commands, listeners, bindings)"};
    parser.name("vora wiring");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return parser.exit(e);
    } catch (const CLI::ParseError& e) {
        std::string msg = e.what();
        for (char& c : msg)
            if (c == '\n') c = ' ';
        std::fprintf(stderr, "vora wiring: %s\n", EscapeControlBytes(msg).c_str());
        return 2;
    }

    std::filesystem::path data;
    try {
        data = ScratchDataFolder();
    } catch (const GeneralError& e) {
        std::fprintf(stderr, "vora wiring: %s\n", e.what());
        return 1;
    }
    // Stays empty unless the hook fills it, which is how a run that ended without a map is
    // recognised below.
    std::string map;
    int exit = 1;
    {
        // The block destroys the application before its data folder is deleted.
        ApplicationOptions options;
        options.identity = GameIdentity();
        options.headless = true;
        options.dataDir = data.string();
        options.audioDriver = "null";
        options.webDriver = "null";
        options.linkDriver = "null";
        options.hapticsDriver = "null";
        Application app(options);
        GamePlatform platform;
        InstallGame(app, platform);
        int frames = 0;
        int launched = -1;
        Connection reader = app.AddFrameHook(FramePhase::EndOfFrame, [&] {
            ++frames;
            Context* context = RunningGameContext(app);
            // Keeps the first frame with a launched context: a launch seen in frame 12 has its map
            // read in frame 17.
            if (context && launched < 0) launched = frames;
            if (context && frames - launched >= kSettleFrames) {
                map = FormatWiring(DescribeWiring(*context));
                app.Quit(0);
            } else if (frames > kMaxFrames) {
                // Also ends a run that launched but has not settled: frame 601 gives up, so a
                // launch must be seen by frame 596.
                app.Quit(1);
            }
        });
        exit = app.Run();
    }
    std::error_code ec;
    // A failed clean-up is ignored; it does not change the tool's result.
    std::filesystem::remove_all(data, ec);
    // An exit code of 0 without a map is still a failure and is turned into 1.
    if (exit != 0 || map.empty()) {
        std::fprintf(stderr, "vora wiring: the game did not start (exit %d)\n", exit);
        return exit != 0 ? exit : 1;
    }
    std::fputs(map.c_str(), stdout);
    return 0;
}

}  // namespace vora
