/*
 * Implements the built-in script commands as factories that turn a script line into a step. A
 * factory checks its arguments first and throws ScriptError on bad ones; the step it returns acts
 * through the ScriptContext when called. Steps that span frames keep their progress in their own
 * captures and return Running until they are finished. Steps copy what they need from the line and
 * hold no reference to it.
 */
#include "engine/app/builtin_script_commands.hpp"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/app/script_tap.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/scene/key_press.hpp"
#include "engine/scene/ui_dump.hpp"
#include "engine/scene/ui_locate.hpp"

namespace vora {
namespace {

// Summed frame steps land a hair short of round values; a wait of 0.5 s must end on frame 30, not 31.
constexpr double kTimeEpsilon = 1e-6;
// A wait of more than a day is a mistyped number, not a test: it would hold the run for good.
constexpr double kMaxWaitSeconds = 24 * 60 * 60;
// 86400 s at 60 frames a second: 5,184,000 frames.
constexpr int64_t kMaxWaitFrames = static_cast<int64_t>(kMaxWaitSeconds) * 60;

ScriptStep Wait(const ScriptLine& line) {
    line.ExpectArgs(1);
    const int64_t frames = line.IntArg(0, 0, kMaxWaitFrames);
    return [frames, start = std::optional<int64_t>()](ScriptContext& context) mutable {
        // Counting starts at the first call, not when the step is made, so frames spent on earlier
        // lines do not count. First called in frame 10, `wait 3` is Running in 10, 11 and 12 and
        // finishes in 13.
        if (!start) start = context.Frame();
        // DoneSameFrame lets the next line run in this frame, so `wait 0` costs none.
        return context.Frame() - *start >= frames ? StepResult::DoneSameFrame : StepResult::Running;
    };
}

ScriptStep WaitSeconds(const ScriptLine& line) {
    line.ExpectArgs(1);
    const double seconds = line.NumberArg(0, 0.0, kMaxWaitSeconds);
    return [seconds, start = std::optional<double>()](ScriptContext& context) mutable {
        if (!start) start = context.Time();
        // The epsilon goes on the elapsed side: 0.4999999 s passes for 0.5 s.
        return context.Time() - *start + kTimeEpsilon >= seconds ? StepResult::DoneSameFrame
                                                                 : StepResult::Running;
    };
}

ScriptStep Tap(const ScriptLine& line) {
    line.ExpectArgs(2);
    const auto x = static_cast<float>(line.NumberArg(0, 0.0));
    const auto y = static_cast<float>(line.NumberArg(1, 0.0));
    // A real touch lasts at least a frame; pressing and releasing in one frame would hide the
    // pressed state from everything that polls it.
    return [x, y, pressed = false](ScriptContext& context) mutable {
        // The flag belongs to this step, so the first call presses and the second releases at the
        // same point.
        if (!pressed) {
            pressed = true;
            context.Input().PointerDown(x, y);
            return StepResult::Running;
        }
        context.Input().PointerUp(x, y);
        return StepResult::Done;
    };
}

ScriptStep TapObject(const ScriptLine& line) {
    if (line.rest.empty()) throw ScriptError("'tap-object' takes an object name or path");
    if (line.rest.size() > kMaxObjectPathLength)
        throw ScriptError("'tap-object' takes a path of at most " + std::to_string(kMaxObjectPathLength) +
                          " characters, got " + std::to_string(line.rest.size()));
    const std::string path = line.rest;
    // The search is repeated on each call, so the object may appear late, and no SceneObject
    // pointer is kept between frames, when the object could be destroyed. An empty result means
    // "not there yet"; the text before it describes that case.
    return TapWhenFound(line, "no object '" + path + "' is on screen", [path](ScriptContext& context) {
        const SceneManager& scenes = context.GetEngine().Scenes();
        SceneObject* object = FindObjectOnScreen(scenes, path);
        return object ? ScreenCentreOf(scenes, *object) : std::nullopt;
    });
}

// One body for down, move and up, which differ in the InputSink method given as template argument.
// The call through the member pointer is still virtual, so it reaches the sink's override. Nothing
// pairs the events: a script that sends `down` must send `up` itself.
template <void (InputSink::*Event)(float, float)>
ScriptStep Pointer(const ScriptLine& line) {
    line.ExpectArgs(2);
    const auto x = static_cast<float>(line.NumberArg(0, 0.0));
    const auto y = static_cast<float>(line.NumberArg(1, 0.0));
    return [x, y](ScriptContext& context) {
        (context.Input().*Event)(x, y);
        return StepResult::Done;
    };
}

// The key is parsed when the step is made, so a misspelt name fails there with the list of known
// ones.
ScriptStep KeyStep(const ScriptLine& line) {
    line.ExpectArgs(1);
    const std::optional<KeyPress> press = ParseKeyPress(line.args[0]);
    if (!press)
        throw ScriptError("unknown key '" + line.args[0] + "' (known: " + KnownKeyNames() +
                          ", with shift+ or ctrl+ in front)");
    return [press = *press](ScriptContext& context) {
        // Back has its own InputSink method; sending it through KeyDown would bypass sinks that
        // handle it in BackKey.
        if (press.key == Key::Back)
            context.Input().BackKey();
        else
            context.Input().KeyDown(press);
        return StepResult::Done;
    };
}

ScriptStep Screenshot(const ScriptLine& line) {
    if (line.rest.empty()) throw ScriptError("'screenshot' takes a file name");
    std::filesystem::path file = line.rest;
    return [file](ScriptContext& context) {
        // The script plays in the Input phase, before this frame is drawn, so the picture does not
        // exist yet when the step returns.
        context.Screenshot(file);
        return StepResult::Done;
    };
}

ScriptStep DumpUiTo(const ScriptLine& line) {
    if (line.rest.empty()) throw ScriptError("'dump-ui' takes a file name");
    std::filesystem::path file = line.rest;
    return [file, text = line.text](ScriptContext& context) {
        // The dump is built before the file is opened, so if building it throws, an existing file
        // is not truncated.
        const std::string dump = UiDumpToJson(DumpUi(context.GetEngine().Scenes())).dump(1);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << dump << '\n';
        // Closing flushes the buffer, so a write that fails late, as on a full disk, still shows
        // in the check below.
        out.close();
        if (!out) throw ScriptError("'" + text + "': cannot write " + file.string());
        return StepResult::Done;
    };
}

// Larger than any screen; keeps a mistyped size from asking for gigabytes of picture.
constexpr int64_t kMaxScreenSide = 8192;

// The sides are limited to 1 to 8192 here, which also keeps the casts to int below from losing
// anything.
ScriptStep Resize(const ScriptLine& line) {
    line.ExpectArgs(2);
    const int64_t width = line.IntArg(0, 1);
    const int64_t height = line.IntArg(1, 1);
    if (width > kMaxScreenSide || height > kMaxScreenSide)
        throw ScriptError("'resize' takes sides of at most " + std::to_string(kMaxScreenSide) + " pixels");
    return [width, height, text = line.text](ScriptContext& context) {
        // Whether the driver can resize shows only when the step runs, so this error comes from
        // the step and quotes the copied line text.
        if (!context.Resize(static_cast<int>(width), static_cast<int>(height)))
            throw ScriptError("'" + text + "': this render driver cannot change the screen size");
        return StepResult::Done;
    };
}

ScriptStep Quit(const ScriptLine& line) {
    // `quit 3` is refused rather than taken for an exit code.
    line.ExpectArgs(0);
    return [](ScriptContext& context) {
        context.Quit();
        return StepResult::Done;
    };
}

}  // namespace

// The registry receives factories, not steps. Each call of a factory returns a fresh closure, so
// two `wait` lines do not share a start frame.
void RegisterBuiltinScriptCommands(ScriptCommandRegistry& registry) {
    registry.Register("wait", Wait);
    registry.Register("wait-seconds", WaitSeconds);
    registry.Register("tap", Tap);
    registry.Register("tap-object", TapObject);
    registry.Register("down", Pointer<&InputSink::PointerDown>);
    registry.Register("move", Pointer<&InputSink::PointerMove>);
    registry.Register("up", Pointer<&InputSink::PointerUp>);
    registry.Register("key", KeyStep);
    registry.Register("screenshot", Screenshot);
    registry.Register("dump-ui", DumpUiTo);
    registry.Register("resize", Resize);
    registry.Register("quit", Quit);
}

}  // namespace vora
