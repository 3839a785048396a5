#pragma once
// The skins tab's localization keys; the category headings are keys of the skins configuration.
#include <string_view>

namespace vora::skins_keys {

/// Shown instead of a price on a skin that costs nothing.
inline constexpr std::string_view kFree = "skins.free";
/// The heading of the colour skins (category 0 of the shipped configuration).
inline constexpr std::string_view kColoursCategory = "skins.category.colours";

}  // namespace vora::skins_keys
