/*
 * Splits script text into command lines and reads their arguments strictly. ParseScript cuts the
 * text at newlines and fills one ScriptLine per command; ExpectArgs, IntArg and NumberArg then
 * check its words and throw ScriptError rather than fall back to a default. DescribeScriptError
 * puts the line's number and text in front of such a reason.
 */
#include "engine/app/script_line.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vora {
namespace {

// Counting '\r' as blank lets files with Windows line endings parse the same.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

std::vector<std::string> SplitWords(std::string_view s) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && IsBlank(s[i])) ++i;
        const std::size_t start = i;
        while (i < s.size() && !IsBlank(s[i])) ++i;
        if (i > start) words.emplace_back(s.substr(start, i - start));
    }
    return words;
}

double NumberOf(const std::string& arg) {
    // strtod accepts leading blanks and hex; a script number is plain decimal only.
    if (arg.empty() || arg.find_first_not_of("0123456789+-.eE") != std::string::npos)
        throw ScriptError("'" + arg + "' is not a number");
    char* end = nullptr;
    const double value = std::strtod(arg.c_str(), &end);
    // strtod stops at the first character it cannot use, so "1-2" ends after the 1 and is refused;
    // "1e999" overflows to infinity and fails the finite test.
    if (end != arg.c_str() + arg.size() || !std::isfinite(value))
        throw ScriptError("'" + arg + "' is not a number");
    return value;
}

// A bound as a person writes it: 86400, 0.5.
std::string Shown(double bound) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", bound);
    return text;
}

}  // namespace

void ScriptLine::ExpectArgs(std::size_t count) const {
    if (args.size() == count) return;
    throw ScriptError("'" + command + "' takes " + std::to_string(count) +
                      (count == 1 ? " argument" : " arguments") + ", got " + std::to_string(args.size()));
}

int64_t ScriptLine::IntArg(std::size_t index, int64_t min, int64_t max) const {
    // A missing argument reads as an empty string, which the check below refuses, so a bad index
    // does not read past args.
    const std::string& arg = index < args.size() ? args[index] : std::string();
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), value);
    // from_chars stops at the first character that is no digit: "12.5" leaves end at the point and
    // is refused. A value too large for int64_t sets ec.
    if (arg.empty() || ec != std::errc() || end != arg.data() + arg.size())
        throw ScriptError("'" + arg + "' is not a whole number");
    if (value < min) throw ScriptError("'" + arg + "' is below " + Shown(min));
    if (value > max) throw ScriptError("'" + arg + "' is above " + Shown(max));
    return value;
}

double ScriptLine::NumberArg(std::size_t index, double min, double max) const {
    const std::string& arg = index < args.size() ? args[index] : std::string();
    const double value = NumberOf(arg);
    if (value < min) throw ScriptError("'" + arg + "' is below " + Shown(min));
    if (value > max) throw ScriptError("'" + arg + "' is above " + Shown(max));
    return value;
}

std::vector<ScriptLine> ParseScript(std::string_view text) {
    // A UTF-8 byte order mark would otherwise stick to the first command word or hide a leading
    // '#'.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<ScriptLine> lines;
    int number = 0;
    while (!text.empty() || number == 0) {
        // Counted before blanks and comments are skipped, so "# a", an empty line and "tap 1 2"
        // give the tap number 3.
        ++number;
        const std::size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::string_view trimmed = Trim(raw);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        ScriptLine line;
        line.number = number;
        line.text = std::string(trimmed);
        std::vector<std::string> words = SplitWords(trimmed);
        // The trimmed text is not empty here, so there is at least one word.
        line.command = words.front();
        line.args.assign(words.begin() + 1, words.end());
        // Cut from the trimmed text rather than joined from args, so runs of blanks inside a path
        // survive.
        line.rest = std::string(Trim(trimmed.substr(line.command.size())));
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string DescribeScriptError(const ScriptLine& line, std::string_view reason) {
    // A runaway line is named by its start.
    constexpr std::size_t kShownLength = 160;
    const std::string text =
        line.text.size() <= kShownLength ? line.text : line.text.substr(0, kShownLength) + "...";
    return "line " + std::to_string(line.number) + " \"" + EscapeControlBytes(text) +
           "\": " + EscapeControlBytes(reason);
}

}  // namespace vora
