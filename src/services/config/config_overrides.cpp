/*
 * Turns override text into a map from config id to JSON text, all or nothing: the first member
 * that fails ends the parse and no partial set comes back. ReadFile checks the size, loads the
 * bytes and hands them to Parse, so a file and a string follow the same rules. Both report failure
 * as nullopt with a reason in `error`, which they leave untouched on success.
 */
#include "services/config/config_overrides.hpp"

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/json.hpp"

namespace vora {

std::optional<ConfigOverrides> ConfigOverrides::Parse(std::string_view text, std::string& error) {
    Json parsed;
    try {
        parsed = ParseBoundedJson(text);
    } catch (const Json::exception& e) {
        error = std::string("not JSON: ") + e.what();
        return std::nullopt;
    }
    if (!parsed.is_object()) {
        error = "not a JSON object of config ids";
        return std::nullopt;
    }
    ConfigOverrides overrides;
    for (const auto& [id, value] : parsed.items()) {
        if (id.empty()) {
            error = "a config id is empty";
            return std::nullopt;
        }
        std::string textValue;
        // Both accepted forms end as text: {"A": {"x": 1}} and {"A": "{\"x\": 1}"} each give A a
        // JSON object in text form.
        if (value.is_object()) {
            textValue = value.dump();
        } else if (value.is_string()) {
            textValue = value.get<std::string>();
            Json inner;
            // This parse only tests the text. The string is stored as written, so its spacing
            // survives, while an object written inline is stored in dump()'s compact form.
            try {
                inner = ParseBoundedJson(textValue);
            } catch (const Json::exception& e) {
                error = "the value of '" + id + "' is not JSON: " + e.what();
                return std::nullopt;
            }
            if (!inner.is_object()) {
                error = "the value of '" + id + "' is not a JSON object";
                return std::nullopt;
            }
        } else {
            error = "the value of '" + id + "' is neither an object nor the JSON text of one";
            return std::nullopt;
        }
        overrides.values.emplace(id, std::move(textValue));
    }
    return overrides;
}

std::optional<ConfigOverrides> ConfigOverrides::ReadFile(const std::filesystem::path& path,
                                                         std::string& error) {
    std::error_code ec;
    // The error_code overload reports a missing path through `ec` instead of throwing.
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = "cannot read the file: " + ec.message();
        return std::nullopt;
    }
    // Checked before reading, so an oversized file is never loaded into memory. A file of exactly
    // 1048576 bytes still passes.
    if (size > kMaxFileBytes) {
        error = "the file is larger than " + std::to_string(kMaxFileBytes) + " bytes";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return std::nullopt;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot read the file";
        return std::nullopt;
    }
    return Parse(text, error);
}

}  // namespace vora
