#include "engine/platform/data_path.hpp"

#include <cstdlib>
#include <system_error>

#include "engine/core/error.hpp"

namespace vora {

DataPath::DataPath()
    : env_([](const char* name) -> std::optional<std::string> {
          const char* value = std::getenv(name);
          if (!value) return std::nullopt;
          return std::string(value);
      }) {}

DataPath::DataPath(EnvReader env) : env_(std::move(env)) {}

std::filesystem::path DataPath::Default() const {
    // Relative values of these variables are to be ignored, as XDG requires.
    auto absolute = [this](const char* name) -> std::optional<std::filesystem::path> {
        auto value = env_(name);
        if (!value || value->empty() || value->front() != '/') return std::nullopt;
        return std::filesystem::path(*value);
    };
    if (auto xdg = absolute("XDG_DATA_HOME")) return *xdg / "vora";
    if (auto home = absolute("HOME")) return *home / ".local" / "share" / "vora";
    return std::filesystem::path("vora-data");
}

std::filesystem::path DataPath::Resolve() const {
    return override_.empty() ? Default() : override_;
}

std::filesystem::path DataPath::Get() const {
    std::filesystem::path path = Resolve();
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec || !std::filesystem::is_directory(path, ec)) {
        throw GeneralError("[Platform] Cannot create the data folder '" + path.string() +
                           "': " + (ec ? ec.message() : "not a folder") + ".");
    }
    return path;
}

}  // namespace vora
