#pragma once
// One line of an input script, split into a command word and its arguments,
// with the argument readers command handlers use to reject malformed lines.
//
//   tap 120 480        -> command "tap", args {"120", "480"}
//   # a comment        -> skipped, as are blank lines
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.hpp"
#include "engine/core/log.hpp"

namespace vora {

/// A script line that cannot run: unknown, malformed, or failed while running. The message quotes
/// the script, so it is kept escaped (EscapeControlBytes): a NUL would otherwise end it early.
class ScriptError : public GeneralError {
public:
    explicit ScriptError(const std::string& message) : GeneralError(EscapeControlBytes(message)) {}
};

/// One command line of a script.
struct ScriptLine {
    /// Line number in the file, from 1.
    int number = 0;
    /// The whole line without surrounding blanks.
    std::string text;
    std::string command;
    std::vector<std::string> args;
    /// Everything after the command word, blanks around it removed (paths with spaces).
    std::string rest;

    /// Throws ScriptError unless there are exactly `count` arguments.
    void ExpectArgs(std::size_t count) const;
    /// Argument `index` as a whole number of at least `min` and at most `max`.
    int64_t IntArg(std::size_t index, int64_t min, int64_t max = std::numeric_limits<int64_t>::max()) const;
    /// Argument `index` as a finite number of at least `min` and at most `max`.
    double NumberArg(std::size_t index, double min, double max = std::numeric_limits<double>::max()) const;
};

/// The command lines of a script text; blank lines and lines starting with '#' are left out.
std::vector<ScriptLine> ParseScript(std::string_view text);

/// "line 3 \"tap 1\": <reason>", the way script errors name their line.
std::string DescribeScriptError(const ScriptLine& line, std::string_view reason);

}  // namespace vora
