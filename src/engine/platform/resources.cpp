/*
 * Maps resource names to files under one root folder and reads them as text or JSON. Exists and
 * LoadText go through Resolve, which refuses names that lead outside the root, and LoadJson builds
 * on LoadText, so the reason for a failure travels up in `error`. List works the other way, from a
 * folder to sorted names relative to the root.
 */
#include "engine/platform/resources.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace vora {
namespace {

// Compares path parts only, so both paths must already be canonical. Under root "/a", "/a/b" gives
// "b" and passes, while "/ab" gives "../ab" and fails; an empty result means no relative path
// exists.
bool IsWithin(const std::filesystem::path& path, const std::filesystem::path& root) {
    auto rel = path.lexically_relative(root);
    return !rel.empty() && *rel.begin() != "..";
}

}  // namespace

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {}

Loaded<std::filesystem::path> Resources::Resolve(std::string_view name) const {
    auto refuse = [name](const std::string& why) {
        return Loaded<std::filesystem::path>{std::nullopt,
                                             "Resource name '" + std::string(name) + "' " + why + "."};
    };
    if (name.empty()) return refuse("is empty");
    if (name.find('\0') != std::string_view::npos || name.find('\\') != std::string_view::npos) {
        return refuse("holds a forbidden character");
    }
    const std::filesystem::path relative(name);
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) {
        return refuse("is absolute");
    }
    // Refuses any ".." part, even where the name would stay inside, as in "a/../b".
    for (const auto& part : relative) {
        if (part == "..") return refuse("leaves the assets folder");
    }
    // Lexically fine; a link inside the folder may still point outside it.
    std::error_code ec;
    const auto root = std::filesystem::weakly_canonical(root_, ec);
    // Follows links in the part of the path that exists and accepts a missing tail, so a name
    // without a file still resolves; callers test for the file themselves.
    const auto file = std::filesystem::weakly_canonical(root_ / relative, ec);
    if (ec || !IsWithin(file, root)) return refuse("leaves the assets folder");
    return {root_ / relative, {}};
}

bool Resources::Exists(std::string_view name) const {
    auto path = Resolve(name);
    std::error_code ec;
    return path && std::filesystem::is_regular_file(*path, ec);
}

Loaded<std::string> Resources::LoadText(std::string_view name) const {
    auto path = Resolve(name);
    if (!path) return {std::nullopt, path.error};
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*path, ec)) {
        return {std::nullopt, "Resource '" + std::string(name) + "' not found in '" + root_.string() + "'."};
    }
    std::ifstream in(*path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit on `text`, not on `in`, so it loads as an empty string; a
    // failed open is caught here.
    if (!in && !in.eof()) return {std::nullopt, "Resource '" + std::string(name) + "' could not be read."};
    return {text.str(), {}};
}

Loaded<Json> Resources::LoadJson(std::string_view name) const {
    auto text = LoadText(name);
    if (!text) return {std::nullopt, text.error};
    try {
        return {Json::parse(*text), {}};
    } catch (const Json::parse_error& e) {
        return {std::nullopt, "Resource '" + std::string(name) + "' is not valid JSON: " + e.what()};
    }
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) const {
    std::vector<std::string> names;
    std::filesystem::path base = root_;
    if (!folder.empty()) {
        auto path = Resolve(folder);
        if (!path) return names;
        base = *path;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(base, ec)) return names;
    // An error during the walk ends the loop, and the names gathered so far are still returned.
    for (auto it = std::filesystem::recursive_directory_iterator(base, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string file = it->path().filename().string();
        // The size test keeps the subtraction from wrapping. For "a.json" and ".json" the compare
        // starts at 6 - 5 = 1; an empty extension matches every file.
        if (file.size() < extension.size() ||
            file.compare(file.size() - extension.size(), extension.size(), extension) != 0)
            continue;
        names.push_back(it->path().lexically_relative(root_).generic_string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace vora
