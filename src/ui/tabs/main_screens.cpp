#include "ui/tabs/main_screens.hpp"

#include <cmath>
#include <exception>

#include "engine/core/log.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/canvas_group.hpp"
#include "engine/scene/graphic_raycaster.hpp"
#include "engine/scene/particle_system.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/ui_image.hpp"
#include "engine/scene/ui_text.hpp"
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

constexpr Color kScreenColor{16, 19, 27, 255};
constexpr Color kBarColor{28, 33, 46, 255};
constexpr Color kPanelColor{36, 42, 58, 255};
constexpr float kCounterWidth = 320.0f;
constexpr float kCounterMargin = 32.0f;
constexpr float kIconSize = 120.0f;

struct TabLook {
    const char* objectName;
    const char* icon;
    std::string_view titleKey;
};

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

/// Builds objects under one parent with the options' sprites.
class Builder {
public:
    Builder(SceneManager& scenes, const MainScreensOptions& options) : scenes_(scenes), options_(options) {}

    SceneObject& Object(const std::string& name, SceneObject& parent) {
        return scenes_.CreateObject(name, &parent);
    }

    /// A rectangle between two anchors with offsets from them.
    RectTransform& Rect(SceneObject& object, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin = {},
                        Vec2 offsetMax = {}) {
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetOffsets(offsetMin, offsetMax);
        return rect;
    }
    RectTransform& Stretch(SceneObject& object, Vec2 offsetMin = {}, Vec2 offsetMax = {}) {
        return Rect(object, {0, 0}, {1, 1}, offsetMin, offsetMax);
    }
    /// A rectangle of a fixed size whose pivot sits at one anchor point.
    RectTransform& Fixed(SceneObject& object, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchors(anchor, anchor);
        rect.SetPivot(pivot);
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        return rect;
    }
    UiImage& Image(SceneObject& object, Color color, const char* sprite = nullptr, int pixels = 0) {
        UiImage& image = object.AddComponent<UiImage>();
        image.color = color;
        image.raycastTarget = false;
        if (sprite && options_.sprites) {
            try {
                if (TextureRef texture = options_.sprites(sprite, pixels)) {
                    image.sprite.texture = std::move(texture);
                    image.preserveAspect = true;
                }
            } catch (const std::exception& e) {
                // A missing icon leaves a plain shape rather than no screen.
                Log::Warning(std::string("[Tabs] Sprite '") + sprite + "' not loaded: " + e.what());
            }
        }
        return image;
    }
    UiText& Text(SceneObject& object, std::string_view key, float size, Color color) {
        UiText& text = object.AddComponent<UiText>(TabText(key));
        text.fontSize = size;
        text.color = color;
        text.alignment = TextAlign::Center;
        text.verticalAlignment = VerticalAlign::Middle;
        return text;
    }

private:
    SceneManager& scenes_;
    const MainScreensOptions& options_;
};

void BuildComingSoon(Builder& b, SceneObject& content, TabType tab, const UIColorConfig& palette) {
    const TabLook look = LookOf(tab);
    SceneObject& panel = b.Object("ComingSoon", content);
    b.Fixed(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {840, 640});
    b.Image(panel, kPanelColor);
    SceneObject& icon = b.Object("Icon", panel);
    b.Fixed(icon, {0.5f, 1}, {0.5f, 1}, {0, -60}, {200, 200});
    b.Image(icon, palette.accentColor.ToColor(), look.icon, 200);
    SceneObject& title = b.Object("Title", panel);
    b.Fixed(title, {0.5f, 1}, {0.5f, 1}, {0, -300}, {760, 90});
    b.Text(title, look.titleKey, 72, palette.normalColor.ToColor());
    SceneObject& soon = b.Object("Text", panel);
    b.Fixed(soon, {0.5f, 1}, {0.5f, 1}, {0, -410}, {760, 80});
    b.Text(soon, tab_keys::kComingSoon, 52, palette.accentColor.ToColor());
    SceneObject& detail = b.Object("Detail", panel);
    b.Fixed(detail, {0.5f, 1}, {0.5f, 1}, {0, -500}, {760, 70});
    b.Text(detail, tab_keys::kComingSoonDetail, 40, palette.normalColor.ToColor().WithAlpha(180));
}

TabView& BuildScreen(Builder& b, SceneObject& strip, int index, TabType tab,
                     const MainScreensOptions& options, const UIColorConfig& palette) {
    const TabLook look = LookOf(tab);
    SceneObject& screen = b.Object(std::string("Screen.") + look.objectName, strip);
    b.Rect(screen, {index / 4.0f, 0}, {(index + 1) / 4.0f, 1});
    screen.AddComponent<Canvas>();
    // A canvas of its own needs its own raycaster, or nothing on the screen takes a touch.
    screen.AddComponent<GraphicRaycaster>();
    b.Image(screen, kScreenColor);
    SceneObject& safe = b.Object("SafeArea", screen);
    b.Stretch(safe);
    safe.AddComponent<SafeArea>();
    SceneObject& content = b.Object("Content", safe);
    // Between the bars; the gameplay screen has no top bar and a compact bottom bar.
    const bool gameplay = tab == TabType::Gameplay;
    b.Stretch(content, {0, gameplay ? BottomBar::kGameplayHeight : BottomBar::kMenuHeight},
              {0, gameplay ? 0.0f : -kTopBarHeight});
    TabView& view = options.makeTabView ? options.makeTabView(screen, tab) : screen.AddComponent<TabView>();
    view.tabType = tab;
    view.content = &content;
    if (tab == TabType::Marketplace || tab == TabType::Skins) BuildComingSoon(b, content, tab, palette);
    return view;
}

TabToggle& BuildToggle(Builder& b, SceneObject& bar, int index, TabType tab, const UIColorConfig& palette) {
    const TabLook look = LookOf(tab);
    SceneObject& object = b.Object(std::string("Toggle.") + look.objectName, bar);
    b.Rect(object, {index / 4.0f, 0}, {(index + 1) / 4.0f, 1});
    // Invisible, but the whole cell takes the touch.
    b.Image(object, Color{0, 0, 0, 0}).raycastTarget = true;

    SceneObject& bg = b.Object("ActiveBg", object);
    b.Stretch(bg, {16, 16}, {-16, -16});
    bg.AddComponent<CanvasGroup>().alpha = 0.0f;
    auto& activeBg = bg.AddComponent<TabActiveBg>();
    SceneObject& menu = b.Object("Menu", bg);
    b.Stretch(menu);
    b.Image(menu, palette.accentColor.ToColor().WithAlpha(48));
    SceneObject& compact = b.Object("Gameplay", bg);
    b.Stretch(compact);
    b.Image(compact, Color::White().WithAlpha(30));
    activeBg.menuGO = &menu;
    activeBg.gameplayGO = &compact;

    SceneObject& iconObject = b.Object("Icon", object);
    b.Fixed(iconObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kIconSize, kIconSize});
    UiImage& icon =
        b.Image(iconObject, palette.normalColor.ToColor(), look.icon, static_cast<int>(kIconSize));
    SceneObject& titleObject = b.Object("Title", object);
    b.Fixed(titleObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -80}, {250, 64});
    UiText& title = b.Text(titleObject, look.titleKey, 44, palette.accentColor.ToColor());

    auto& toggle = object.AddComponent<TabToggle>();
    toggle.tabType = tab;
    toggle.icon = &icon;
    toggle.activeBg = &activeBg;
    toggle.title = &title;
    toggle.SetColors(palette.normalColor.ToColor(), palette.accentColor.ToColor());
    return toggle;
}

CurrencyView& BuildCounter(Builder& b, SceneObject& parent, Vec2 anchor, Vec2 position,
                           const UIColorConfig& palette) {
    SceneObject& object = b.Object("Currency", parent);
    b.Fixed(object, anchor, {1, 0.5f}, position, {kCounterWidth, kMinTouchSize});
    b.Image(object, kPanelColor).raycastTarget = true;
    SceneObject& coin = b.Object("Coin", object);
    b.Fixed(coin, {0, 0.5f}, {0, 0.5f}, {18, 0}, {96, 96});
    b.Image(coin, palette.currency.ToColor(), "icon_coin", 96);
    SceneObject& amount = b.Object("Amount", object);
    b.Rect(amount, {0, 0}, {1, 1}, {126, 0}, {-18, 0});
    UiText& text = b.Text(amount, "0", 56, palette.normalColor.ToColor());
    text.alignment = TextAlign::Right;
    auto& view = object.AddComponent<CurrencyView>();
    view.currencyText = &text;
    view.animationLength = 0.8f;
    view.animationDelay = 0.0f;
    return view;
}

void BuildOverlay(Builder& b, SceneObject& canvasObject, MainScreens& built,
                  const MainScreensOptions& options, const UIColorConfig& palette) {
    SceneManager& scenes = canvasObject.Scenes();
    SceneObject& overlay = scenes.CreateObject("CurrencyOverlay");
    overlay.SetActive(false);
    if (canvasObject.SurvivesSceneLoads()) overlay.MarkSurviveSceneLoads();
    overlay.AddComponent<RectTransform>();
    // No raycaster: the counter above the windows only shows the balance.
    overlay.AddComponent<Canvas>().sortingOrder = options.overlaySortingOrder;
    SceneObject& safe = b.Object("SafeArea", overlay);
    b.Stretch(safe);
    safe.AddComponent<SafeArea>();
    // The burst scales this holder, so the counter's own punch cannot fight the show and hide.
    SceneObject& holder = b.Object("Counter", safe);
    b.Rect(holder, {0, 1}, {1, 1}, {0, -kTopBarHeight}, {0, 0});
    holder.GetComponent<RectTransform>()->SetPivot({1, 0.5f});
    CurrencyView& counter = BuildCounter(b, holder, {1, 0.5f}, {-kCounterMargin, 0}, palette);
    counter.playsSounds = false;

    SceneObject& burstObject = b.Object("Burst", safe);
    b.Fixed(burstObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto& burst = burstObject.AddComponent<ParticleSystem>();
    burst.playOnEnable = false;
    burst.duration = 0.6f;
    burst.lifetime = 0.6f;
    burst.bursts = {{0.0f, 24}};
    // From the middle of the reference screen up to the counter's place.
    const Vec2 to{1080.0f - kCounterMargin - kCounterWidth / 2 - 540.0f, 960.0f - kTopBarHeight / 2};
    burst.direction = std::atan2(to.y, to.x) * 180.0f / 3.14159265f;
    burst.spread = 24.0f;
    burst.startSpeed = std::sqrt(to.x * to.x + to.y * to.y) / burst.lifetime;
    burst.startColor = palette.currency.ToColor();
    burst.endColor = palette.currency.ToColor().WithAlpha(0);
    burst.startSize = 48.0f;
    burst.endSize = 24.0f;
    if (options.sprites) {
        try {
            if (TextureRef coin = options.sprites("icon_coin", 48)) burst.sprite.texture = std::move(coin);
        } catch (const std::exception& e) {
            Log::Warning(std::string("[Tabs] Sprite 'icon_coin' not loaded: ") + e.what());
        }
    }
    auto& particles = overlay.AddComponent<CurrencyParticles>();
    particles.currency = &holder;
    particles.particles = &burst;
    built.overlay = &overlay;
    built.particles = &particles;
}

}  // namespace

SceneObject& MainScreens::Content(TabType tab) const {
    return tabs[static_cast<std::size_t>(tab)]->Content();
}

MainScreens BuildMainScreens(SceneObject& canvas, const MainScreensOptions& options) {
    const UIColorConfig& palette = options.palette ? *options.palette : UIColor::SharedPalette();
    Builder b(canvas.Scenes(), options);
    MainScreens built;

    // Built inactive, so every view reads its authored fields when it is created.
    SceneObject& root = b.Object("MainScreens", canvas);
    root.SetActive(false);
    b.Stretch(root);
    built.root = &root;

    SceneObject& strip = b.Object("Strip", root);
    b.Fixed(strip, {0, 0}, {0, 0}, {0, 0}, {0, 0});
    built.strip = &strip.AddComponent<ScreenContainer>();
    built.container = &strip.AddComponent<TabContainer>();
    for (int i = 0; i < 4; ++i)
        built.tabs[static_cast<std::size_t>(i)] =
            &BuildScreen(b, strip, i, kAllTabs[static_cast<std::size_t>(i)], options, palette);

    SceneObject& bars = b.Object("Bars", root);
    b.Stretch(bars);
    bars.AddComponent<SafeArea>();

    SceneObject& top = b.Object("TopBar", bars);
    b.Rect(top, {0, 1}, {1, 1}, {0, -kTopBarHeight}, {0, 0});
    top.GetComponent<RectTransform>()->SetPivot({0.5f, 1});
    built.topBar = &top.AddComponent<TopBar>();
    built.currency = &BuildCounter(b, top, {1, 0.5f}, {-kCounterMargin, 0}, palette);

    SceneObject& bottom = b.Object("BottomBar", bars);
    b.Fixed(bottom, {0, 0}, {0.5f, 0}, {0, 0}, {0, BottomBar::kMenuHeight});
    auto& bottomRect = *bottom.GetComponent<RectTransform>();
    bottomRect.SetAnchors({0, 0}, {1, 0});
    UiImage& barImage = b.Image(bottom, kBarColor);
    barImage.raycastTarget = true;  // taps between toggles stop at the bar
    auto& bottomBar = bottom.AddComponent<BottomBar>();
    bottomBar.background = &barImage;
    built.bottomBar = &bottomBar;
    for (int i = 0; i < 4; ++i)
        built.toggles[static_cast<std::size_t>(i)] =
            &BuildToggle(b, bottom, i, kAllTabs[static_cast<std::size_t>(i)], palette);

    BuildOverlay(b, canvas, built, options, palette);
    root.SetActive(true);
    built.overlay->SetActive(true);
    return built;
}

}  // namespace vora
