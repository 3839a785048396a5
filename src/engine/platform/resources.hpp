#pragma once
// Resources loaded by name from the assets folder. A name is a relative path with
// its extension ("config/EconomyConfig.json"); names that would leave the folder
// (absolute paths, "..", links pointing outside) are refused.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.hpp"

namespace vora {

/// A loaded resource or the reason it could not be loaded.
template <typename T>
struct Loaded {
    std::optional<T> value;
    std::string error;

    explicit operator bool() const { return value.has_value(); }
    const T& operator*() const { return *value; }
    const T* operator->() const { return &*value; }
};

/// Loader of text and JSON resources under one root folder.
class Resources {
public:
    /// The assets folder of the build, or `root` when given.
    explicit Resources(std::filesystem::path root = VORA_ASSETS_DIR);

    const std::filesystem::path& Root() const { return root_; }

    /// The file of a resource inside the root, or the reason the name is refused.
    Loaded<std::filesystem::path> Resolve(std::string_view name) const;
    bool Exists(std::string_view name) const;
    /// The whole file as bytes of text.
    Loaded<std::string> LoadText(std::string_view name) const;
    /// The file parsed as JSON (a parse failure carries the parser's message).
    Loaded<Json> LoadJson(std::string_view name) const;
    /// Names of the files under `folder` (recursive) whose names end in `extension`, sorted.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

private:
    std::filesystem::path root_;
};

}  // namespace vora
