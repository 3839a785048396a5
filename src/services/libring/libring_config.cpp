/*
 * Builds request addresses from the configured base and checks the settings they rest on,
 * reporting the first problem found as text and an empty string when there is none.
 */
#include "services/libring/libring_config.hpp"

#include <algorithm>

namespace vora {
namespace {

bool HasControlBytes(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 || b == 0x7F;
    });
}

}  // namespace

std::string LibringConfig::Endpoint(const std::string& path) const {
    std::string base = serviceURL;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + path;
}

std::string LibringConfig::CheckValues() const {
    if (HasControlBytes(androidClientID) || HasControlBytes(iosClientID))
        return "the client ids must not hold control bytes";
    if (serviceURL.empty()) return {};
    static constexpr std::string_view kScheme = "https://";
    if (serviceURL.size() <= kScheme.size() || serviceURL.compare(0, kScheme.size(), kScheme) != 0)
        return "serviceURL must be an https address";
    const std::string rest = serviceURL.substr(kScheme.size());
    for (const char c : rest) {
        const auto b = static_cast<unsigned char>(c);
        if (b <= 0x20 || b == 0x7F || c == '?' || c == '#' || c == '@' || c == '\\')
            return "serviceURL must be a plain https address (no user, query, fragment or spaces)";
    }
    if (rest.front() == '/' || rest.front() == ':') return "serviceURL names no host";
    return {};
}

}  // namespace vora
