/*
 * Reads a list of language codes, loads one text table per code into a localization config, and
 * writes that config out as a JSON asset. The whole import runs in memory before the output is
 * opened, so a bad list or table throws without touching the target. Errors from either half
 * surface in RunTextsTool as one stderr line and exit code 1, while wrong usage gives 2.
 */
#include "app/texts_tool.hpp"

#include <cstdio>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/core/error.hpp"
#include "engine/core/text_file.hpp"

namespace vora {

void ImportTextTables(const std::filesystem::path& dir, LocalizationConfig& config) {
    config.Clear();
    const std::filesystem::path list = dir / "languages.txt";
    const std::string codes = ReadTextFile(list.string());
    std::size_t start = 0;
    // The last line needs no newline: for "en\nde" the passes take 0 to 2 and 3 to 5, then start
    // becomes 6 and the loop ends.
    while (start < codes.size()) {
        std::size_t end = codes.find('\n', start);
        if (end == std::string::npos) end = codes.size();
        std::string code = codes.substr(start, end - start);
        start = end + 1;
        // Drops the carriage return of a CRLF list, which would otherwise end up in the code and
        // the file name.
        if (!code.empty() && code.back() == '\r') code.pop_back();
        if (code.empty()) continue;
        if (!Language::IsWellFormedCode(code))
            throw GeneralError(list.string() + ": '" + code.substr(0, 40) + "' is not a language code");
        const Language language = Language::FromCode(code);
        // Compared by ToCode rather than by the text as written, so two spellings that yield one
        // code count as duplicates.
        for (const LanguageData& data : config.languages)
            if (data.language.ToCode() == language.ToCode())
                throw GeneralError(list.string() + ": " + code + " is listed twice");
        // Appended in list order and parsed in place; a throw here leaves the tables read so far
        // in `config`.
        config.languages.push_back(LanguageData{language, {}});
        config.languages.back().Parse(ReadTextFile((dir / (code + ".txt")).string()));
    }
    if (config.languages.empty()) throw GeneralError(list.string() + " lists no language");
}

int RunTextsTool(int argc, const char* const* argv) {
    if (argc != 4 || std::string(argv[1]) != "import") {
        std::fprintf(
            stderr,
            "usage: vora texts import DIR OUT\n"
            "  builds the string tables' config asset OUT from DIR/languages.txt and DIR/<code>.txt\n");
        return 2;
    }
    const std::filesystem::path out = argv[3];
    try {
        LocalizationConfig config;
        ImportTextTables(argv[2], config);
        // Written beside the target, then moved over it, so a failed run leaves the old asset.
        const std::filesystem::path temporary = out.string() + ".tmp";
        {
            // The inner block ends the stream's life before the rename, so a closed file is moved.
            std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
            file << config.WriteJson().dump(1) << '\n';
            if (!file) throw GeneralError(std::string("cannot write ") + temporary.string());
        }
        std::error_code ec;
        std::filesystem::rename(temporary, out, ec);
        if (ec) {
            std::filesystem::remove(temporary, ec);
            throw GeneralError(std::string("cannot replace ") + out.string());
        }
        std::size_t texts = 0;
        for (const LanguageData& data : config.languages) texts += data.idsList.size();
        std::printf("%zu languages, %zu texts -> %s\n", config.languages.size(), texts, out.string().c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vora texts: %s\n", e.what());
        return 1;
    }
}

}  // namespace vora
