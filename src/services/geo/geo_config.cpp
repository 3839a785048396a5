/*
 * Accepts or rejects a configured lookup address, an empty result meaning it is accepted.
 */
#include "services/geo/geo_config.hpp"

#include <algorithm>

#include "engine/core/ascii.hpp"

namespace vora {

std::string GeoConfig::CheckValues() const {
    if (url.empty()) return {};
    if (!AsciiLower(url.substr(0, 8)).starts_with("https://") || url.size() <= 8)
        return "url must be an https address";
    if (std::any_of(url.begin(), url.end(), [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return byte <= 0x20 || byte == 0x7f;
        }))
        return "url must not hold blanks or control bytes";
    return {};
}

}  // namespace vora
