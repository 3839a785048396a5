#pragma once
// The localization keys of the tab screens; the texts are in assets/texts.
#include <string_view>

namespace vora {

/// Localization keys used by the main screens.
namespace tab_keys {
inline constexpr std::string_view kLevelPacks = "tab.levelPacks";
inline constexpr std::string_view kGameplay = "tab.gameplay";
inline constexpr std::string_view kShop = "tab.shop";
inline constexpr std::string_view kSkins = "tab.skins";
}  // namespace tab_keys

}  // namespace vora
