/*
 * Assembles the tab screens, both bars, three currency counters and the coin burst as scene
 * objects, and returns pointers to the parts that callers need. BuildMainScreens makes an inactive
 * root, fills the strip through BuildScreen, adds the bars through BuildCounter and BuildToggle,
 * then places a counter in the gameplay screen and calls BuildOverlay. The strip has to come
 * before that counter, whose parent is a content object made by BuildScreen, and activation comes
 * last, once the fields are assigned. Screens and toggles share one index through kAllTabs;
 * right-to-left mirroring changes the column an entry is placed in, not its index.
 */
#include "ui/tabs/main_screens.hpp"

#include <cmath>

#include "engine/runtime/scene_manager.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/canvas_group.hpp"
#include "engine/scene/graphic_raycaster.hpp"
#include "engine/scene/particle_system.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/ui_image.hpp"
#include "engine/scene/ui_text.hpp"
#include "ui/back/back_handler.hpp"
#include "ui/kit/root_canvas.hpp"
#include "ui/kit/ui_images.hpp"
#include "ui/kit/ui_labels.hpp"
#include "ui/kit/ui_rects.hpp"
#include "ui/tabs/bottom_bar.hpp"
#include "ui/tabs/currency_particles.hpp"
#include "ui/tabs/currency_view.hpp"
#include "ui/tabs/screen_container.hpp"
#include "ui/tabs/tab_active_bg.hpp"
#include "ui/tabs/tab_container.hpp"
#include "ui/tabs/tab_texts.hpp"
#include "ui/tabs/tab_toggle.hpp"
#include "ui/tabs/tab_view.hpp"
#include "ui/tabs/top_bar.hpp"
#include "ui/utils/safe_area.hpp"
#include "ui/utils/ui_color.hpp"

namespace vora {
namespace {

// The width and the margin also aim the burst in BuildOverlay, so changing them moves the counters
// and the point the coins fly to together.
constexpr float kCounterWidth = 320.0f;
constexpr float kCounterMargin = 32.0f;
constexpr float kIconSize = 120.0f;

// Holds borrowed text: the pointers refer to string literals and the view to the constants in
// tab_keys, so copies need no ownership.
struct TabLook {
    const char* objectName;
    const char* icon;
    std::string_view titleKey;
};

// The switch has no default, which lets a compiler warn about a tab added without a look. A value
// outside the cases ends at the last return, with an empty icon name and an empty key.
TabLook LookOf(TabType tab) {
    switch (tab) {
        case TabType::LevelPacks:
            return {"LevelPacks", "icon_tab_packs", tab_keys::kLevelPacks};
        case TabType::Gameplay:
            return {"Gameplay", "icon_tab_gameplay", tab_keys::kGameplay};
        case TabType::Marketplace:
            return {"Marketplace", "icon_tab_shop", tab_keys::kShop};
        case TabType::Skins:
            return {"Skins", "icon_tab_skins", tab_keys::kSkins};
    }
    return {"Unknown", "", ""};
}

UiText& AddTabLabel(SceneObject& object, std::string_view key, float size, Color color) {
    return AddLocalizedLabel(object, std::string(key), size, color);
}

TabView& BuildScreen(SceneObject& strip, int index, TabType tab, const MainScreensOptions& options) {
    const TabLook look = LookOf(tab);
    // When mirrored, index 0 lands in column 3 and index 3 in column 0. The screens are still
    // created in index order, and ScreenContainer::Column does the same flip from the child count,
    // so placement and sliding have to agree on the direction.
    const int column = options.rightToLeft ? 3 - index : index;
    SceneObject& screen = AddColumn(strip, std::string("Screen.") + look.objectName, column, 4).Object();
    screen.AddComponent<Canvas>();
    // A canvas of its own needs its own raycaster, or nothing on the screen takes a touch.
    screen.AddComponent<GraphicRaycaster>();
    const bool gameplay = tab == TabType::Gameplay;
    // Behind the level's picture the gameplay screen shows what the main camera cleared the screen to.
    AddPanel(screen, gameplay ? Color::Transparent() : options.panels.screen);
    // The background panel is on the screen object and covers all of it, while the content hangs
    // below the safe area and keeps clear of the insets.
    SceneObject& safe = AddStretched(screen, "SafeArea").Object();
    safe.AddComponent<SafeArea>();
    // Between the bars; the gameplay screen has no top bar and a compact bottom bar.
    SceneObject& content = AddRect(safe, "Content", {0, 0}, {1, 1},
                                   {0, gameplay ? BottomBar::kGameplayHeight : BottomBar::kMenuHeight},
                                   {0, gameplay ? 0.0f : -kTopBarHeight})
                               .Object();
    // The view's address is kept in MainScreens::tabs, so a factory has to return a component that
    // lives as long as the screen. The tab type and content are written afterwards and replace
    // whatever the factory set.
    TabView& view = options.makeTabView ? options.makeTabView(screen, tab) : screen.AddComponent<TabView>();
    view.tabType = tab;
    view.content = &content;
    // The shop's and the skins tab's contents are the economy's (placed by app/main_scene).
    return view;
}

TabToggle& BuildToggle(SceneObject& bar, int index, TabType tab, const MainScreensOptions& options,
                       const UIColorConfig& palette) {
    const TabLook look = LookOf(tab);
    const int column = options.rightToLeft ? 3 - index : index;
    SceneObject& object = AddColumn(bar, std::string("Toggle.") + look.objectName, column, 4).Object();
    // Invisible, but the whole cell takes the touch.
    AddPanel(object, Color{0, 0, 0, 0}, true);

    SceneObject& bg = AddRect(object, "ActiveBg", {0, 0}, {1, 1}, {16, 16}, {-16, -16}).Object();
    // Starts fully transparent, so no highlight is seen until TabActiveBg::Show fades it in.
    bg.AddComponent<CanvasGroup>().alpha = 0.0f;
    auto& activeBg = bg.AddComponent<TabActiveBg>();
    SceneObject& menu = AddStretched(bg, "Menu").Object();
    AddPanel(menu, palette.accentColor.ToColor().WithAlpha(48));
    SceneObject& compact = AddStretched(bg, "Gameplay").Object();
    AddPanel(compact, Color::White().WithAlpha(30));
    activeBg.menuGO = &menu;
    activeBg.gameplayGO = &compact;

    SceneObject& iconObject = AddFixed(object, "Icon", {0.5f, 0.5f}, {0, 0}, {kIconSize, kIconSize}).Object();
    UiImage& icon = AddIcon(iconObject, options.sprites, look.icon, static_cast<int>(kIconSize),
                            palette.normalColor.ToColor());
    // The title is placed 80 units below the centre and the active icon rises to kActiveIconY, 80
    // above it, which makes room for both in one cell.
    SceneObject& titleObject = AddFixed(object, "Title", {0.5f, 0.5f}, {0, -80}, {250, 64}).Object();
    UiText& title = AddTabLabel(titleObject, look.titleKey, 44, palette.accentColor.ToColor());

    auto& toggle = object.AddComponent<TabToggle>();
    toggle.tabType = tab;
    toggle.icon = &icon;
    toggle.activeBg = &activeBg;
    toggle.title = &title;
    // Comes after the icon, highlight and title are assigned, because SetColors colours the title
    // and refreshes the toggle at once.
    toggle.SetColors(palette.normalColor.ToColor(), palette.accentColor.ToColor());
    // Back from a menu tab returns to the level; the toggle's mediator switches it on there.
    if (tab == TabType::Gameplay) object.AddComponent<BackHandler>().SetEnabled(false);
    return toggle;
}

// The anchor's x doubles as the pivot's x, so the position is measured from the counter's outer
// edge. With anchor x 1 and position x -32 the counter ends 32 units inside the parent's right
// edge and begins 352 units inside it. The vertical pivot is the middle whatever the anchor.
CurrencyView& BuildCounter(SceneObject& parent, Vec2 anchor, Vec2 position, const MainScreensOptions& options,
                           const UIColorConfig& palette) {
    SceneObject& object =
        AddFixed(parent, "Currency", anchor, position, {kCounterWidth, kMinTouchSize}, {anchor.x, 0.5f})
            .Object();
    AddPanel(object, options.panels.panel, true);
    SceneObject& coin = AddFixed(object, "Coin", {0, 0.5f}, {18, 0}, {96, 96}, {0, 0.5f}).Object();
    AddIcon(coin, options.sprites, "icon_coin", 96, palette.currency.ToColor());
    // The coin covers 18 to 114, so starting at 126 leaves a gap of 12. With 18 units free on the
    // right, the amount has 320 - 126 - 18 = 176 units of width.
    SceneObject& amount = AddRect(object, "Amount", {0, 0}, {1, 1}, {126, 0}, {-18, 0}).Object();
    UiText& text = AddLabel(amount, "0", 56, palette.normalColor.ToColor(), TextAlign::Right);
    auto& view = object.AddComponent<CurrencyView>();
    view.currencyText = &text;
    view.animationLength = 0.8f;
    view.animationDelay = 0.0f;
    return view;
}

// Creates the overlay as a root canvas of its own, with the same scene-load survival as the main
// canvas so that neither outlives the other. It is left inactive for the caller to switch on.
void BuildOverlay(SceneObject& canvasObject, MainScreens& built, const MainScreensOptions& options,
                  const UIColorConfig& palette) {
    // No raycaster: the counter above the windows only shows the balance.
    SceneObject& overlay = MakeRootCanvas(canvasObject.Scenes(), "CurrencyOverlay",
                                          {.sortingOrder = options.overlaySortingOrder,
                                           .raycaster = false,
                                           .surviveSceneLoads = canvasObject.SurvivesSceneLoads(),
                                           .inactive = true});
    SceneObject& safe = AddStretched(overlay, "SafeArea").Object();
    safe.AddComponent<SafeArea>();
    // The burst scales this holder, so the counter's own punch cannot fight the show and hide.
    RectTransform& holderRect = AddRect(safe, "Counter", {0, 1}, {1, 1}, {0, -kTopBarHeight}, {0, 0});
    const bool rtl = options.rightToLeft;
    // The pivot lies on the counter's side, so scaling the holder draws the counter toward that
    // edge instead of toward the middle of the bar.
    holderRect.SetPivot({rtl ? 0.0f : 1.0f, 0.5f});
    SceneObject& holder = holderRect.Object();
    CurrencyView& counter = BuildCounter(holder, {rtl ? 0.0f : 1.0f, 0.5f},
                                         {rtl ? kCounterMargin : -kCounterMargin, 0}, options, palette);
    counter.playsSounds = false;

    SceneObject& burstObject = AddFixed(safe, "Burst", {0.5f, 0.5f}, {0, 0}, {10, 10}).Object();
    auto& burst = burstObject.AddComponent<ParticleSystem>();
    // Otherwise switching the overlay on at the end of BuildMainScreens would set off a burst.
    burst.playOnEnable = false;
    burst.duration = 0.6f;
    burst.lifetime = 0.6f;
    burst.bursts = {{0.0f, 24}};
    // From the middle of the reference screen up to the counter's place.
    const float toX = 1080.0f - kCounterMargin - kCounterWidth / 2 - 540.0f;
    // Left to right, x is 1080 - 32 - 160 - 540 = 348 and y is 960 - 90 = 870, both measured from
    // the middle of the screen. Mirroring changes only the sign of x.
    const Vec2 to{rtl ? -toX : toX, 960.0f - kTopBarHeight / 2};
    // Using atan2 keeps the quadrant: (348, 870) gives about 68 degrees and the mirrored (-348,
    // 870) about 112, where a plain arctangent of y / x would turn negative.
    burst.direction = std::atan2(to.y, to.x) * 180.0f / 3.14159265f;
    burst.spread = 24.0f;
    // The distance is about 937 units, so a lifetime of 0.6 seconds gives about 1562 units per
    // second, and a particle holding that speed arrives as it expires. The lifetime has to be set
    // before this line.
    burst.startSpeed = std::sqrt(to.x * to.x + to.y * to.y) / burst.lifetime;
    burst.startColor = palette.currency.ToColor();
    burst.endColor = palette.currency.ToColor().WithAlpha(0);
    burst.startSize = 48.0f;
    burst.endSize = 24.0f;
    // Without the icon the reference is empty and the particle system keeps the sprite it started
    // with.
    if (TextureRef coin = options.sprites.Texture("icon_coin", 48)) burst.sprite.texture = std::move(coin);
    auto& particles = overlay.AddComponent<CurrencyParticles>();
    particles.currency = &holder;
    particles.particles = &burst;
    built.overlay = &overlay;
    built.particles = &particles;
}

}  // namespace

// Indexes by the enum's numeric value, while the array is filled in kAllTabs order, so the two
// have to run alike from 0 to 3. The slot is not checked for null, so the screen must have been
// built first.
SceneObject& MainScreens::Content(TabType tab) const {
    return tabs[static_cast<std::size_t>(tab)]->Content();
}

// The result holds plain pointers: it does not keep the built objects alive and goes stale once
// they are destroyed.
MainScreens BuildMainScreens(SceneObject& canvas, const MainScreensOptions& options) {
    const UIColorConfig& palette = options.palette ? *options.palette : UIColor::SharedPalette();
    MainScreens built;

    // Built inactive, so every view reads its authored fields when it is created.
    SceneObject& root = AddStretched(canvas, "MainScreens").Object();
    root.SetActive(false);
    built.root = &root;

    // Has no size yet because ScreenContainer::RefreshLayout sets it from the parent and the child
    // count: a 1080-wide parent and four screens give 4320. An extra direct child would widen the
    // strip and shift the mirrored columns.
    SceneObject& strip = AddFixed(root, "Strip", {0, 0}, {0, 0}, {0, 0}, {0, 0}).Object();
    built.strip = &strip.AddComponent<ScreenContainer>();
    built.strip->rightToLeft = options.rightToLeft;
    // Added before there are any screens below it. This relies on the inactive root, which puts
    // off the container's search for TabView components until activation.
    built.container = &strip.AddComponent<TabContainer>();
    for (int i = 0; i < 4; ++i)
        built.tabs[static_cast<std::size_t>(i)] =
            &BuildScreen(strip, i, kAllTabs[static_cast<std::size_t>(i)], options);

    // The bars are beside the strip, not inside it, so they stay in place while the screens slide.
    SceneObject& bars = AddStretched(root, "Bars").Object();
    bars.AddComponent<SafeArea>();

    RectTransform& topRect = AddRect(bars, "TopBar", {0, 1}, {1, 1}, {0, -kTopBarHeight}, {0, 0});
    topRect.SetPivot({0.5f, 1});
    SceneObject& top = topRect.Object();
    built.topBar = &top.AddComponent<TopBar>();
    // A right-to-left reader finds the balance at the start of the bar, on the left.
    built.currency = options.rightToLeft
                         ? &BuildCounter(top, {0, 0.5f}, {kCounterMargin, 0}, options, palette)
                         : &BuildCounter(top, {1, 0.5f}, {-kCounterMargin, 0}, options, palette);

    // Begins at a corner with no width; the anchors set next stretch it across the bars while the
    // height stays fixed. The bottom pivot keeps the lower edge in place when the height changes.
    RectTransform& bottomRect =
        AddFixed(bars, "BottomBar", {0, 0}, {0, 0}, {0, BottomBar::kMenuHeight}, {0.5f, 0});
    bottomRect.SetAnchors({0, 0}, {1, 0});
    SceneObject& bottom = bottomRect.Object();
    UiImage& barImage = AddPanel(bottom, options.panels.bar, true);  // taps between toggles stop at the bar
    auto& bottomBar = bottom.AddComponent<BottomBar>();
    bottomBar.background = &barImage;
    built.bottomBar = &bottomBar;
    for (int i = 0; i < 4; ++i)
        built.toggles[static_cast<std::size_t>(i)] =
            &BuildToggle(bottom, i, kAllTabs[static_cast<std::size_t>(i)], options, palette);

    // The gameplay tab has no top bar: its own counter sits at the right of its top row (the left
    // in a right-to-left language, as on the top bar), silent (the top bar's counter sounds every
    // change once).
    SceneObject& gameplayContent = built.Content(TabType::Gameplay);
    const float side = options.rightToLeft ? 0.0f : 1.0f;
    // The anchor is the top edge and the counter's pivot is its vertical middle, so -160 / 2 = -80
    // centres the 132-high counter in the row, with 14 units above and below.
    built.gameplayCurrency =
        &BuildCounter(gameplayContent, {side, 1},
                      {options.rightToLeft ? kCounterMargin : -kCounterMargin, -kGameplayTopRowHeight / 2},
                      options, palette);
    built.gameplayCurrency->gameplay = true;
    built.gameplayCurrency->playsSounds = false;

    BuildOverlay(canvas, built, options, palette);
    // The overlay is a separate root, so activating the main screens does not reach it and it
    // needs its own call.
    root.SetActive(true);
    built.overlay->SetActive(true);
    return built;
}

}  // namespace vora
