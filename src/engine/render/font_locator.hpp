#pragma once
// Finds font files by file name under font folders (the system's /usr/share/fonts by default), so the
// game uses whatever the installed font packages put there.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vora {

/// Looks font files up by name in a recursive scan of its folders (scanned once, on first use).
class FontLocator {
public:
    explicit FontLocator(std::vector<std::filesystem::path> roots = {"/usr/share/fonts"});

    /// The first file with this exact name, searching the folders in order.
    std::optional<std::filesystem::path> Find(const std::string& fileName) const;
    /// The files found, in the order of `fileNames`; GeneralError naming every name and folder when
    /// none is found.
    std::vector<std::filesystem::path> FindAll(const std::vector<std::string>& fileNames) const;

    const std::vector<std::filesystem::path>& Roots() const { return roots_; }

private:
    void Scan() const;

    std::vector<std::filesystem::path> roots_;
    mutable bool scanned_ = false;
    mutable std::map<std::string, std::filesystem::path> files_;
};

}  // namespace vora
