/*
 * Works out the folder for persistent data and creates it on request. The folder name is checked
 * once at construction, and each lookup reads the environment again through env_. Get builds on
 * Resolve, which prefers the override to Default.
 */
#include "engine/platform/data_path.hpp"

#include <cstdlib>
#include <string_view>
#include <system_error>

#include "engine/core/error.hpp"

namespace vora {

namespace {

// Rejects empty names, "." and "..", and names with a slash, backslash or zero byte, so the result
// stays one level below its parent. The explicit length 3 keeps the zero byte in the search set.
std::string CheckedFolder(std::string folder) {
    const bool plain = !folder.empty() && folder != "." && folder != ".." &&
                       folder.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
    if (!plain)
        throw ArgumentError("[Platform] The data folder name '" + folder + "' is not one plain name.");
    return folder;
}

}  // namespace

DataPath::DataPath(std::string folder)
    : DataPath(std::move(folder), [](const char* name) -> std::optional<std::string> {
          const char* value = std::getenv(name);
          if (!value) return std::nullopt;
          return std::string(value);
      }) {}

DataPath::DataPath(std::string folder, EnvReader env)
    : folder_(CheckedFolder(std::move(folder))), env_(std::move(env)) {}

std::filesystem::path DataPath::Default() const {
    // Relative values of these variables are to be ignored, as XDG requires.
    auto absolute = [this](const char* name) -> std::optional<std::filesystem::path> {
        auto value = env_(name);
        // Unset, empty and relative values all count as missing, so the next choice is tried.
        if (!value || value->empty() || value->front() != '/') return std::nullopt;
        return std::filesystem::path(*value);
    };
    // With folder "game", XDG_DATA_HOME=/data gives /data/game; otherwise HOME=/home/u gives
    // /home/u/.local/share/game.
    if (auto xdg = absolute("XDG_DATA_HOME")) return *xdg / folder_;
    if (auto home = absolute("HOME")) return *home / ".local" / "share" / folder_;
    return std::filesystem::path(folder_ + "-data");
}

std::filesystem::path DataPath::Resolve() const {
    // An override is used as given, without the folder name appended.
    return override_.empty() ? Default() : override_;
}

std::filesystem::path DataPath::Get() const {
    std::filesystem::path path = Resolve();
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // A folder that already exists is no error. The second test catches a path that exists as
    // something else.
    if (ec || !std::filesystem::is_directory(path, ec)) {
        throw GeneralError("[Platform] Cannot create the data folder '" + path.string() +
                           "': " + (ec ? ec.message() : "not a folder") + ".");
    }
    return path;
}

}  // namespace vora
