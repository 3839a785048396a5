#pragma once
// Where the game keeps what survives a restart (preferences, image cache).
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace vora {

/// The persistent data path: an override (the --data-dir option) or the application's folder in
/// the user's data folder.
class DataPath {
public:
    using EnvReader = std::function<std::optional<std::string>(const char* name)>;

    /// `folder` is the application's folder name (AppIdentity::dataFolder), one plain name;
    /// ArgumentError otherwise. Uses the process environment.
    explicit DataPath(std::string folder);
    /// Reads variables through `env` (tests).
    DataPath(std::string folder, EnvReader env);

    /// Replaces the default location; an empty path restores it.
    void SetOverride(std::filesystem::path path) { override_ = std::move(path); }

    /// $XDG_DATA_HOME/<folder>, else $HOME/.local/share/<folder>, else ./<folder>-data.
    std::filesystem::path Default() const;
    /// The path in use, without touching the disk.
    std::filesystem::path Resolve() const;
    /// The path in use, created on demand; throws GeneralError when it cannot be created.
    std::filesystem::path Get() const;

    const std::string& Folder() const { return folder_; }

private:
    std::string folder_;
    EnvReader env_;
    std::filesystem::path override_;
};

}  // namespace vora
