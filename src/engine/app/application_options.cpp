/*
 * Turns command-line arguments into an ApplicationOptions. Parse and TryParse both hand their
 * arguments to ParseArgs, which binds the fields to a CLI11 parser, lets the game's extender add
 * options, parses, and then checks what the parser cannot. Bad arguments do not throw to the
 * caller: they come back as exitCode 2 with a message, and a help request as exitCode 0 with the
 * help text. Parse also prints that message, while TryParse leaves it to the caller.
 */
#include "engine/app/application_options.hpp"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdio>

#include "engine/core/log.hpp"

namespace vora {
namespace {

// Inclusive: 16384x1 is accepted, 16385x1 refused.
constexpr int kMaxSide = 16384;

// Thrown and caught inside ParseArgs, where its text becomes options.message.
class OptionsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads one side of WxH; `whole` is there so that the error quotes the full value.
int SideOf(std::string_view text, const std::string& whole) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text, so "960x2" (from "540x960x2") and "960px" are refused
    // although they start with digits. Overflow arrives through `ec`, and a minus sign parses but
    // fails the range check.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value <= 0 ||
        value > kMaxSide) {
        throw OptionsError("--size: '" + whole + "' is not WxH with sides from 1 to " +
                           std::to_string(kMaxSide));
    }
    return value;
}

// Splits at the first 'x': "540x960" gives 540 and 960. The width is stored before the height is
// read, so a bad height leaves the new width behind next to exitCode 2.
void ParseSize(const std::string& text, ApplicationOptions& options) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) {
        throw OptionsError("--size: '" + text + "' is not WxH with sides from 1 to " +
                           std::to_string(kMaxSide));
    }
    options.width = SideOf(std::string_view(text).substr(0, x), text);
    options.height = SideOf(std::string_view(text).substr(x + 1), text);
}

ApplicationOptions ParseArgs(int argc, const char* const* argv, const ApplicationOptions::Extender& extend,
                             const AppIdentity& identity) {
    ApplicationOptions options;
    options.identity = identity;
    CLI::App parser(identity.name, identity.program);
    // Bound as text because it holds two numbers; ParseSize converts it after parsing.
    std::string size;
    parser.add_flag("--headless", options.headless, "Draw off screen with fixed 1/60 s frames");
    // Zero is refused here, so "run until quit" is asked for by leaving the option out.
    auto* frames = parser.add_option("--frames", options.frames, "Run N frames, then exit")
                       ->type_name("N")
                       ->check(CLI::PositiveNumber);
    auto* dataDir =
        parser.add_option("--data-dir", options.dataDir, "Folder for saved data")->type_name("DIR");
    auto* logFile =
        parser.add_option("--log-file", options.logFile, "Also write the log to FILE")->type_name("FILE");
    auto* script = parser.add_option("--script", options.script, "Play an input script")->type_name("FILE");
    auto* shot =
        parser
            .add_option("--screenshot", options.screenshot,
                        "Save a picture of frame --at-frame, then exit unless --frames or --script is given")
            ->type_name("FILE");
    auto* at = parser.add_option("--at-frame", options.atFrame, "Frame of --screenshot, from 1")
                   ->type_name("N")
                   ->check(CLI::PositiveNumber);
    auto* scene = parser.add_option("--scene", options.scene, "Scene to load first")->type_name("NAME");
    auto* sizeOption = parser.add_option("--size", size, "Window size in points")->type_name("WxH");
    parser.add_flag("--draw-every-frame", options.drawEveryFrame,
                    "Draw and present every frame, also when nothing on screen changed");
    auto* haptics =
        parser.add_option("--haptics-driver", options.hapticsDriver, "Haptics backend: sdl or null")
            ->type_name("NAME");
    // An empty value would silently mean "not given".
    const std::vector<std::pair<const CLI::Option*, const std::string*>> texts{
        {dataDir, &options.dataDir}, {logFile, &options.logFile}, {script, &options.script},
        {shot, &options.screenshot}, {scene, &options.scene},     {haptics, &options.hapticsDriver}};
    // Each of the two requires the other; giving one alone is a parse error and ends in exitCode
    // 2.
    shot->needs(at);
    at->needs(shot);
    // Must come before parse, or the game's options would be unknown arguments. It runs outside
    // the try, so what an extender throws reaches the caller.
    if (extend) extend(parser);

    try {
        parser.parse(argc, argv);
        if (sizeOption->count() > 0) ParseSize(size, options);
        for (const auto& [option, value] : texts) {
            if (option->count() > 0 && value->empty())
                throw OptionsError(option->get_name() + ": the value is empty");
        }
        // The counts matter: without --frames, options.frames is 0 and every frame number would
        // seem too late. With --frames 10, frame 10 is accepted and 11 refused.
        if (frames->count() > 0 && at->count() > 0 && options.atFrame > options.frames) {
            throw OptionsError("--at-frame " + std::to_string(options.atFrame) +
                               " is after the last frame (" + std::to_string(options.frames) + ")");
        }
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so this handler has to stay ahead of the next one,
        // or --help would end with code 2.
        options.exitCode = 0;
        options.message = parser.help();
    } catch (const CLI::ParseError& e) {
        options.exitCode = 2;
        options.message = e.what();
    } catch (const OptionsError& e) {
        options.exitCode = 2;
        options.message = e.what();
    }
    return options;
}

}  // namespace

ApplicationOptions ApplicationOptions::Parse(int argc, const char* const* argv, const Extender& extend,
                                             const AppIdentity& identity) {
    ApplicationOptions options = ParseArgs(argc, argv, extend, identity);
    // An empty optional does not equal 0, so a normal parse takes neither branch and prints
    // nothing.
    if (options.exitCode == 0) {
        std::fputs(options.message.c_str(), stdout);
    } else if (options.exitCode) {
        // The message can quote what the user typed, so control bytes are escaped before they
        // reach the terminal.
        std::fprintf(stderr, "%s: %s\n", identity.program.c_str(),
                     EscapeControlBytes(options.message).c_str());
    }
    return options;
}

void AddTextOption(CLI::App& parser, const std::string& name, std::string& value,
                   const std::string& description) {
    // As with the engine's own texts: an empty value would silently mean "not given".
    parser.add_option(name, value, description)->check([](const std::string& text) {
        // CLI11 takes a returned text as the error and an empty one as success.
        return text.empty() ? std::string("the value is empty") : std::string();
    });
}

void AddFlagOption(CLI::App& parser, const std::string& name, bool& value, const std::string& description) {
    parser.add_flag(name, value, description);
}

ApplicationOptions ApplicationOptions::TryParse(const std::vector<std::string>& args, const Extender& extend,
                                                const AppIdentity& identity) {
    // The parser skips the first entry as the program name, so one is put in front. The pointers
    // borrow from `identity` and `args`, which outlive the ParseArgs call.
    std::vector<const char*> argv{identity.program.c_str()};
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    return ParseArgs(static_cast<int>(argv.size()), argv.data(), extend, identity);
}

}  // namespace vora
