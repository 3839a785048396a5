#pragma once
// The four main screens, in strip order.
#include <array>
#include <string_view>

namespace vora {

/// A main screen of the game.
enum class TabType : int { LevelPacks = 0, Gameplay = 1, Marketplace = 2, Skins = 3 };

/// Every tab, in strip order.
inline constexpr std::array<TabType, 4> kAllTabs{TabType::LevelPacks, TabType::Gameplay, TabType::Marketplace,
                                                 TabType::Skins};

/// The tab's name as it appears in logs and analytics ("LevelPacks", ...).
constexpr std::string_view TabTypeName(TabType tab) {
    switch (tab) {
        case TabType::LevelPacks:
            return "LevelPacks";
        case TabType::Gameplay:
            return "Gameplay";
        case TabType::Marketplace:
            return "Marketplace";
        case TabType::Skins:
            return "Skins";
    }
    return "Unknown";
}

}  // namespace vora
