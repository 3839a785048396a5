#pragma once
// Builds the main screens under a canvas: the strip with the four tab screens, the bottom bar
// with one toggle per tab, the top bar with the currency counter, and the currency burst on its
// own canvas above the windows. Other features fill the tabs' content objects:
//
//   MainScreens screens = BuildMainScreens(canvasObject, options);
//   SceneObject& packs = screens.Content(TabType::LevelPacks);
//   // later, from anywhere in the scene:
//   scenes.FindObjectOfType<TabContainer>()->GetTab(TabType::Gameplay)->Content();
//
// Sizes are canvas units of the 1080-wide reference canvas; a phone is about 360 points wide,
// so 3 units make one point and every touch target is at least kMinTouchSize.
#include <array>
#include <functional>
#include <string>

#include "ui/kit/panel_palette.hpp"
#include "ui/kit/ui_sprites.hpp"
#include "ui/tabs/tab_type.hpp"

namespace vora {

class BottomBar;
class CurrencyParticles;
class CurrencyView;
class SceneObject;
class ScreenContainer;
class TabContainer;
class TabToggle;
class TabView;
class TopBar;
class UIColorConfig;

/// Canvas units per point on the reference canvas.
inline constexpr float kUnitsPerPoint = 3.0f;
/// The smallest touch target: 44 points.
inline constexpr float kMinTouchSize = 44.0f * kUnitsPerPoint;
/// Height of the top bar above the menus.
inline constexpr float kTopBarHeight = 180.0f;
/// Height of the gameplay tab's top row (its currency counter and the level's heads-up).
inline constexpr float kGameplayTopRowHeight = 160.0f;

/// How to build the main screens.
struct MainScreensOptions {
    /// Icons; plain shapes when unset or when a sprite is missing.
    UiSprites sprites;
    /// The palette; the shared palette asset when unset.
    const UIColorConfig* palette = nullptr;
    /// Shades of the screens, the bars and the counter.
    PanelPalette panels = PanelPalette::Game();
    /// Sorting order of the burst's canvas; above the window canvas.
    int overlaySortingOrder = 100;
    /// Lays the bars out for a right-to-left reader: the tabs' order, the strip's direction and the
    /// counter's side are mirrored.
    bool rightToLeft = false;
    /// Adds the TabView of a screen (the gameplay feature brings its own); a plain TabView when unset.
    std::function<TabView&(SceneObject& screen, TabType tab)> makeTabView;
};

/// The objects of the built main screens.
struct MainScreens {
    SceneObject* root = nullptr;
    ScreenContainer* strip = nullptr;
    TabContainer* container = nullptr;
    std::array<TabView*, 4> tabs{};
    std::array<TabToggle*, 4> toggles{};
    BottomBar* bottomBar = nullptr;
    TopBar* topBar = nullptr;
    CurrencyView* currency = nullptr;
    /// The gameplay tab's counter, at the right of its top row.
    CurrencyView* gameplayCurrency = nullptr;
    /// The burst and its counter, on their own root canvas.
    SceneObject* overlay = nullptr;
    CurrencyParticles* particles = nullptr;

    /// Where a tab's content goes (inside the safe area, between the bars).
    SceneObject& Content(TabType tab) const;
};

/// Builds the main screens under `canvas` (an object with a root canvas) and returns them.
MainScreens BuildMainScreens(SceneObject& canvas, const MainScreensOptions& options = {});

}  // namespace vora
