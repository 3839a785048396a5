/*
 * Finds font files by bare file name under a list of root folders. The first lookup walks all
 * roots once and fills an index, which later lookups reuse, so files installed afterwards are not
 * noticed by the same locator.
 */
#include "engine/render/font_locator.hpp"

#include <algorithm>

#include "engine/core/error.hpp"

namespace vora {

FontLocator::FontLocator(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {}

void FontLocator::Scan() const {
    if (scanned_) return;
    scanned_ = true;
    namespace fs = std::filesystem;
    for (const fs::path& root : roots_) {
        // Fresh for each root, so an error in one does not stop the next; files found before the
        // error are kept.
        std::error_code ec;
        // Unreadable folders are skipped; a missing root simply contributes nothing.
        fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
        std::vector<fs::path> found;
        for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            std::error_code fileEc;
            if (it->is_regular_file(fileEc)) found.push_back(it->path());
        }
        // Directory order is arbitrary; sort so the same tree always gives the same choice.
        std::sort(found.begin(), found.end());
        // emplace keeps the entry already there: for a repeated file name the earlier root wins,
        // and within one root the path that sorts first.
        for (const fs::path& file : found) files_.emplace(file.filename().string(), file);
    }
}

std::optional<std::filesystem::path> FontLocator::Find(const std::string& fileName) const {
    Scan();
    if (auto it = files_.find(fileName); it != files_.end()) return it->second;
    return std::nullopt;
}

// Keeps the order of `fileNames` and skips those not found; throws only when none is found, so the
// result is never empty.
std::vector<std::filesystem::path> FontLocator::FindAll(const std::vector<std::string>& fileNames) const {
    std::vector<std::filesystem::path> found;
    for (const std::string& name : fileNames) {
        if (auto file = Find(name)) found.push_back(*file);
    }
    if (found.empty()) {
        std::string names;
        for (const std::string& name : fileNames) names += (names.empty() ? "" : ", ") + name;
        std::string roots;
        for (const auto& root : roots_) roots += (roots.empty() ? "" : ", ") + root.string();
        throw GeneralError("[Render] No font found: looked for " + names + " under " + roots +
                           " (install fonts-noto-core or fonts-dejavu-core)");
    }
    return found;
}

}  // namespace vora
