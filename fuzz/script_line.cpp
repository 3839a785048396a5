// Script lines (engine/app/script_line): a script text split into lines and compiled by a
// registry whose commands read their arguments the way the game's commands do.
#include <limits>
#include <string>

#include "engine/app/script_runner.hpp"
#include "fuzz_harness.hpp"

namespace vora::fuzz {
namespace {

// A step that finishes at once. The commands below read their arguments before returning it and
// drop the values, so only a refusal matters.
ScriptStep Done() {
    return [](ScriptContext&) { return StepResult::Done; };
}

// Built on the first call and shared by later inputs, so nothing from one input may be stored in
// it.
const ScriptCommandRegistry& Registry() {
    static const ScriptCommandRegistry registry = [] {
        ScriptCommandRegistry r;
        r.Register("wait", [](const ScriptLine& line) {
            line.ExpectArgs(1);
            line.IntArg(0, 0);
            return Done();
        });
        r.Register("wait-seconds", [](const ScriptLine& line) {
            line.ExpectArgs(1);
            line.NumberArg(0, 0.0);
            return Done();
        });
        r.Register("tap", [](const ScriptLine& line) {
            line.ExpectArgs(2);
            line.NumberArg(0, 0.0);
            line.NumberArg(1, 0.0);
            return Done();
        });
        r.Register("tap-object", [](const ScriptLine& line) {
            // No argument count here: several words are accepted, and only an empty rest is
            // refused.
            if (line.rest.empty()) throw ScriptError("'tap-object' takes an object name or path");
            return Done();
        });
        r.Register("tap-tile", [](const ScriptLine& line) {
            line.ExpectArgs(1);
            line.IntArg(0, 0, std::numeric_limits<int>::max());
            return Done();
        });
        r.Register("quit", [](const ScriptLine& line) {
            line.ExpectArgs(0);
            return Done();
        });
        return r;
    }();
    return registry;
}

// Leaves out '\n', which the harness tests separately for command words.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

VORA_FUZZ_HARNESS(script_line) {
    // Stands outside the try blocks: splitting has to accept whatever text comes in, while
    // compiling may refuse it.
    const std::vector<ScriptLine> lines = ParseScript(input);
    // Starting from 0 makes 1 the lowest number accepted. Gaps are fine, repeats are not: 1, 3, 4
    // passes and 1, 1 fails.
    int previous = 0;
    for (const ScriptLine& line : lines) {
        if (line.number <= previous) Fail("line numbers do not grow");
        previous = line.number;
        if (line.command.empty() || line.text.empty() || line.command[0] == '#')
            Fail("an empty or comment line became a command");
        // Needs the emptiness check above first, since front() and back() of an empty string are
        // undefined.
        if (IsBlank(line.text.front()) || IsBlank(line.text.back())) Fail("a line keeps its blanks");
        for (char c : line.command)
            if (IsBlank(c) || c == '\n') Fail("a command word holds a blank");
        for (const auto& arg : line.args)
            if (arg.empty()) Fail("an empty argument");
        DescribeScriptError(line, "checked");
        // Runs one index past the end on purpose: with two arguments, i takes 0, 1 and 2, and 2
        // asks for a missing one. A ScriptError is an accepted answer.
        for (std::size_t i = 0; i <= line.args.size(); ++i) {
            try {
                if (line.IntArg(i, -5, 5) > 5) Fail("a whole number above its bound passed");
            } catch (const ScriptError&) {
            }
            try {
                line.NumberArg(i, -1e300);
            } catch (const ScriptError&) {
            }
        }
    }
    try {
        // The line count is compared only when the whole script compiles; one refused line ends
        // the check quietly.
        ScriptRunner runner(lines, Registry());
        if (runner.LineCount() != lines.size()) Fail("the runner lost lines");
    } catch (const ScriptError&) {
    }
}

}  // namespace vora::fuzz
