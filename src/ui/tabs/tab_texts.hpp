#pragma once
// English texts of the tab screens' localization keys, until the localization feature takes over.
#include <string>
#include <string_view>

namespace vora {

/// Localization keys used by the main screens.
namespace tab_keys {
inline constexpr std::string_view kLevelPacks = "tab.levelPacks";
inline constexpr std::string_view kGameplay = "tab.gameplay";
inline constexpr std::string_view kShop = "tab.shop";
inline constexpr std::string_view kSkins = "tab.skins";
inline constexpr std::string_view kComingSoon = "tab.comingSoon";
inline constexpr std::string_view kComingSoonDetail = "tab.comingSoonDetail";
}  // namespace tab_keys

/// The English text of a key; the key itself when the table has none.
std::string TabText(std::string_view key);

}  // namespace vora
