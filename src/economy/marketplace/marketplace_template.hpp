#pragma once
// Builds the shop tab's screen in the tab's content: the free currency offer and the daily spin,
// each a card with its title and a button plate that shows the icon or label, or the countdown,
// and a marker on the card's corner; below them an empty holder that another offer fills
// (ShopDailyPuzzleSlot), and under that the banner of a promoted game (hidden while there is none).
//
//   const MarketplaceScreen shop = BuildMarketplaceScreen(screens.Content(TabType::Marketplace), sprites,
//   rtl);
//
// Build it while a view binder is installed (ViewBinder::Scope).
#include "ui/kit/ui_sprites.hpp"

namespace vora {

class DailyShopItemButton;
class RewardedShopItemButton;
class SceneObject;

struct MarketplaceScreen {
    SceneObject* root = nullptr;
    RewardedShopItemButton* freeReward = nullptr;
    DailyShopItemButton* dailySpin = nullptr;
    /// Where a further offer goes: the width of the cards, under them, empty.
    SceneObject* dailyPuzzleSlot = nullptr;
};

/// Card sizes, canvas units of the 1080-wide reference.
inline constexpr float kShopCardWidth = 920.0f;
inline constexpr float kShopCardHeight = 300.0f;
inline constexpr float kShopCardGap = 48.0f;

MarketplaceScreen BuildMarketplaceScreen(SceneObject& parent, const UiSprites& sprites,
                                         bool rightToLeft = false);

}  // namespace vora
