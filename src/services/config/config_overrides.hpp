#pragma once
// Values an operator or a test sets over the shipped config assets for one run
// (`vora --config-override FILE`). The file has the remote configuration's shape: a JSON
// object whose members are config ids and whose values are a config's JSON text, or, for
// hand-written files, the JSON object itself:
//
//   { "LibringConfig": "{\"androidClientID\": \"id\"}", "GeoConfig": {"url": "https://..."} }
//
// An override applies to every config with that id, remote or not, after the asset and
// after the remote values, at load and again after every remote change: what the file
// says holds for the whole run.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vora {

/// Config id to the JSON text applied over it.
struct ConfigOverrides {
    /// Largest override file read, in bytes.
    static constexpr std::size_t kMaxFileBytes = 1 << 20;

    std::map<std::string, std::string, std::less<>> values;

    bool empty() const { return values.empty(); }

    /// The overrides of a JSON text; nullopt with `error` set when it is not an object of
    /// config ids to objects (or to the JSON text of an object).
    static std::optional<ConfigOverrides> Parse(std::string_view text, std::string& error);
    /// Parse() of a file's contents; a missing, unreadable or oversized file is an error.
    static std::optional<ConfigOverrides> ReadFile(const std::filesystem::path& path, std::string& error);
};

}  // namespace vora
