#include "app/texts_tool.hpp"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.hpp"
#include "engine/core/log.hpp"
#include "engine/core/standard_output.hpp"
#include "engine/core/text_file.hpp"

namespace vora {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kExitFailed = 1;
constexpr int kExitBadUse = 2;

struct TextLine {
    std::size_t number;
    std::string text;
};

[[noreturn]] void Refuse(const std::filesystem::path& file, std::size_t line, const std::string& why) {
    throw GeneralError(file.string() + ":" + std::to_string(line) + ": " + why);
}

// The lines of a text file as an editor shows them: a leading byte-order mark and the CR of CR LF
// line ends are dropped, and the empty piece after the last line break is no line. A line that is
// not UTF-8 is refused with its number.
std::vector<TextLine> TextLines(const std::filesystem::path& file, std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::vector<TextLine> lines;
    std::size_t number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!IsWellFormedUtf8(line)) Refuse(file, number, "not UTF-8 text");
        lines.push_back({number, std::string(line)});
    }
    return lines;
}

// One language's file, checked line by line against what LanguageData::Parse makes of it (quotes
// removed, the key before the first comma); the checked text, one "key,text" a line.
std::string CheckedTable(const std::filesystem::path& file) {
    const std::vector<TextLine> lines = TextLines(file, ReadTextFile(file.string()));
    if (lines.empty()) throw GeneralError(file.string() + ": holds no texts");
    std::string table;
    for (const TextLine& line : lines) {
        std::string unquoted;
        for (const char c : line.text)
            if (c != '"') unquoted.push_back(c);
        const std::size_t comma = unquoted.find(',');
        if (comma == std::string::npos) Refuse(file, line.number, "no comma between a key and its text");
        if (comma == 0) Refuse(file, line.number, "the key before the comma is empty");
        if (comma > kMaxTextKeyBytes)
            Refuse(file, line.number,
                   "the key is longer than " + std::to_string(kMaxTextKeyBytes) + " bytes");
        if (unquoted.size() - comma - 1 > kMaxTextBytes)
            Refuse(file, line.number, "the text is longer than " + std::to_string(kMaxTextBytes) + " bytes");
        table += line.text;
        table += '\n';
    }
    return table;
}

int Import(const std::filesystem::path& dir, const std::filesystem::path& out) {
    try {
        // Refused before any work: the rename at the end would put a regular file in its place.
        CheckReplaceableFile(out.string());
    } catch (const NotReplaceableError& e) {
        std::fprintf(stderr, "vora texts: %s\n", EscapeControlBytes(e.what()).c_str());
        return kExitBadUse;
    }
    try {
        LocalizationConfig config;
        ImportTextTables(dir, config);
        // Written beside the target, then moved over it, so a failed run leaves the old asset.
        ReplaceFile(out.string(), config.WriteJson().dump(1) + "\n");
        std::size_t texts = 0;
        for (const LanguageData& data : config.languages) texts += data.idsList.size();
        std::printf("%zu languages, %zu texts -> %s\n", config.languages.size(), texts,
                    EscapeControlBytes(out.string()).c_str());
        return 0;
    } catch (const NotReplaceableError& e) {
        std::fprintf(stderr, "vora texts: %s\n", EscapeControlBytes(e.what()).c_str());
        return kExitBadUse;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vora texts: %s\n", EscapeControlBytes(e.what()).c_str());
        return kExitFailed;
    }
}

}  // namespace

void ImportTextTables(const std::filesystem::path& dir, LocalizationConfig& config) {
    config.Clear();
    const std::filesystem::path list = dir / "languages.txt";
    for (const TextLine& line : TextLines(list, ReadTextFile(list.string()))) {
        const std::string& code = line.text;
        if (code.empty()) continue;
        if (!Language::IsWellFormedCode(code))
            Refuse(list, line.number,
                   "'" + EscapeControlBytes(code.substr(0, 40)) + "' is not a language code");
        const Language language = Language::FromCode(code);
        for (const LanguageData& data : config.languages)
            if (data.language.ToCode() == language.ToCode())
                Refuse(list, line.number, code + " is listed twice");
        const std::string table = CheckedTable(dir / (code + ".txt"));
        config.languages.push_back(LanguageData{language, {}});
        config.languages.back().Parse(table);
    }
    if (config.languages.empty()) throw GeneralError(list.string() + " lists no language");
}

int RunTextsTool(int argc, const char* const* argv) {
    if (argc != 4 || std::string(argv[1]) != "import") {
        std::fprintf(
            stderr,
            "usage: vora texts import DIR OUT\n"
            "  builds the string tables' config asset OUT from DIR/languages.txt and DIR/<code>.txt\n");
        return kExitBadUse;
    }
    if (!StandardOutputIsOpen("vora texts")) return 1;
    return FinishStandardOutput("vora texts", Import(argv[2], argv[3]));
}

}  // namespace vora
