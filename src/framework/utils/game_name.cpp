/*
 * Cuts a name out of an identifier's text: "com.vora.puzzle" gives "puzzle", "puzzle" stays whole
 * and "com." gives "Unknown".
 */
#include "framework/utils/game_name.hpp"

namespace vora {

std::string GameName::FromBundleID(std::string_view bundleID) {
    const auto dot = bundleID.rfind('.');
    const std::string_view last = dot == std::string_view::npos ? bundleID : bundleID.substr(dot + 1);
    return last.empty() ? "Unknown" : std::string(last);
}

}  // namespace vora
