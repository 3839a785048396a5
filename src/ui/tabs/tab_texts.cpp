/*
 * Turns a tab key into its English text by searching a small fixed table from the front.
 */
#include "ui/tabs/tab_texts.hpp"

#include <array>
#include <utility>

namespace vora {

std::string TabText(std::string_view key) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kEnglish{{
        {tab_keys::kLevelPacks, "Packs"},
        {tab_keys::kGameplay, "Play"},
        {tab_keys::kShop, "Shop"},
        {tab_keys::kSkins, "Skins"},
        {tab_keys::kComingSoon, "Coming soon"},
        {tab_keys::kComingSoonDetail, "This screen is on its way."},
    }};
    for (const auto& [k, text] : kEnglish)
        if (k == key) return std::string(text);
    // An unknown key is returned as it is, so "tab.other" would show up on screen as "tab.other".
    return std::string(key);
}

}  // namespace vora
