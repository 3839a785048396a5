/*
 * Checks the rater's configured values in a fixed order and answers with the message for the first
 * one that breaks a rule, or an empty string when all pass.
 */
#include "progression/rater/rater_config.hpp"

#include <algorithm>

namespace vora {
namespace {

bool IsPackageName(const std::string& id) {
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '_' || c == '-';
    });
}

}  // namespace

std::string RaterConfig::CheckValues() const {
    if (googlePlayBundleID.empty() || !IsPackageName(googlePlayBundleID))
        return "googlePlayBundleID must be a store package name (letters, digits, '.', '_', '-')";
    // An empty string satisfies all_of, so a blank itunesBundleID passes; googlePlayBundleID needs
    // its own empty test above.
    if (!IsPackageName(itunesBundleID))
        return "itunesBundleID must be a store package name (letters, digits, '.', '_', '-')";
    if (maxTryCount < 0) return "maxTryCount is negative";
    if (minLevelsCompleted < 0) return "minLevelsCompleted is negative";
    return {};
}

}  // namespace vora
