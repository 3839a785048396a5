#pragma once
// The engine's part of the game binary's command line:
//   --headless            software renderer off screen, fixed 1/60 s frames
//   --frames N            run N frames, then exit 0
//   --data-dir DIR        persistent data folder
//   --log-file FILE       also write the log to FILE
//   --script FILE         play an input script
//   --screenshot FILE --at-frame N   save frame N's picture
//   --scene NAME          scene to load first
//   --size WxH            window size in points (headless: picture size in pixels)
//   --haptics-driver NAME haptics backend: sdl (rumble devices, the default) or null
//   --draw-every-frame    draw and present still frames too (a window draws changed frames only)
// Bad options leave an exit code of 2 and a one-line message; Application::Run returns it at once.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/app_identity.hpp"

namespace CLI {
class App;
}

namespace vora {

/// How the application runs; filled from the command line or by hand (tests, tools).
struct ApplicationOptions {
    /// Lets the game add options of its own to the parser.
    using Extender = std::function<void(CLI::App& parser)>;

    bool headless = false;
    /// Frames to run before exiting with 0; 0 runs until quit.
    int64_t frames = 0;
    std::string dataDir;
    std::string logFile;
    std::string script;
    std::string screenshot;
    /// Frame (from 1) whose picture `screenshot` saves.
    int64_t atFrame = 0;
    std::string scene;
    int width = 540;
    int height = 960;
    /// --draw-every-frame: draws and presents every frame even when it equals the one on screen.
    bool drawEveryFrame = false;

    // Not on the command line.
    /// Names, window title and data folder of the application (the game hands its own).
    AppIdentity identity;
    // Drivers by name from their kind's table (RenderDrivers, AudioDrivers, WebDrivers,
    // LinkDrivers, HapticsDrivers); an unknown name stops the run with exit code 2 before any device starts.
    /// Render driver when not headless ("window"; "null" for tools that draw nothing).
    std::string windowDriver = "window";
    /// "sdl" falls back to silence when no device opens; "null" is always silent.
    std::string audioDriver = "sdl";
#ifdef __EMSCRIPTEN__
    /// "fetch" (the browser's) or "null" (offline: every request fails).
    std::string webDriver = "fetch";
    /// "browser" (a new tab) or "null" (records the links).
    std::string linkDriver = "browser";
#else
    /// "curl" or "null" (offline: every request fails).
    std::string webDriver = "curl";
    /// "system" (the desktop's opener program) or "null" (records the links).
    std::string linkDriver = "system";
#endif
    /// A PEM file of certificate authorities the web client trusts besides the system's; empty: none.
    std::string caFile;
    /// "sdl" (a rumble device when one is plugged in, else nothing) or "null" (records the haptics).
    std::string hapticsDriver = "sdl";
    /// Frames per second of the real-time loop.
    int targetFrameRate = 60;
    /// Draws and presents only the frames that differ from the one on screen (ChangedFramesDevice);
    /// unset: on for the window driver, off for the others. --draw-every-frame turns it off.
    std::optional<bool> skipStillFrames;

    /// Set when Run must not start: 2 for bad options, 0 after --help.
    std::optional<int> exitCode;
    /// The one-line reason for exitCode 2 (or the help text for 0).
    std::string message;

    /// The render driver the options select.
    std::string RenderDriver() const {
        return headless ? "headless" : windowDriver;
    }
    /// Whether frames equal to the one on screen are left out.
    bool SkipsStillFrames() const {
        if (drawEveryFrame) return false;
        return skipStillFrames.value_or(RenderDriver() == "window");
    }

    /// Parses the command line of the application `identity` names, which the options keep;
    /// prints the message (errors to stderr after the program name, help to stdout).
    static ApplicationOptions Parse(int argc, const char* const* argv, const Extender& extend = {},
                                    const AppIdentity& identity = {});
    /// Parses arguments (without the program name) and prints nothing.
    static ApplicationOptions TryParse(const std::vector<std::string>& args, const Extender& extend = {},
                                       const AppIdentity& identity = {});
};

/// Adds an option with a text value to an extender's parser, so the caller compiles without the
/// parser's header (costly to compile). An empty value is refused ("--name: the value is empty").
void AddTextOption(CLI::App& parser, const std::string& name, std::string& value,
                   const std::string& description);
/// Adds a flag without a value (`value` becomes true when it is given), as AddTextOption does.
void AddFlagOption(CLI::App& parser, const std::string& name, bool& value, const std::string& description);

}  // namespace vora
