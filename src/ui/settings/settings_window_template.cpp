#include "ui/settings/settings_window_template.hpp"

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/canvas_group.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/ui_image.hpp"
#include "ui/cross_promo/cross_promo_template.hpp"
#include "ui/kit/panel_palette.hpp"
#include "ui/kit/ui_images.hpp"
#include "ui/kit/ui_labels.hpp"
#include "ui/kit/ui_rects.hpp"
#include "ui/kit/window_parts.hpp"
#include "ui/rater/rater_texts.hpp"
#include "ui/rater/rater_views.hpp"
#include "ui/settings/settings_texts.hpp"
#include "ui/settings/settings_views.hpp"
#include "ui/tabs/main_screens.hpp"
#include "ui/utils/ui_color.hpp"
#include "ui/utils/ui_color_config.hpp"

namespace vora {
namespace {

// Authoring values of the layout, in canvas units of the 1080-wide reference canvas.
constexpr float kWidth = 880;
constexpr float kTitleHeight = 200;
constexpr float kRowHeight = 170;
constexpr float kRowGap = 24;
constexpr float kBottomMargin = 60;
constexpr float kSideMargin = 48;
constexpr float kIconSize = 96;
constexpr float kSwitchWidth = 180;
constexpr float kSwitchHeight = 96;
constexpr float kKnobSize = 72;
/// Between the panel and the banner under it.
constexpr float kCrossPromoGap = 24;
/// Music, sound, vibration, reduced motion and the rater's row.
constexpr int kRows = 5;

// Holds unowned text, so pass literals or strings that outlive the AddRow call.
struct RowLook {
    const char* objectName;
    std::string_view textKey;
    const char* icon;  // "<icon>_on" and "<icon>_off"
};

/// Builds a row with its switch still inactive; the returned step starts the switch and the row's
/// view once the window is laid out (and mirrored), since both read their places when created.
template <class T>
std::function<void()> AddRow(SceneObject& root, int index, const RowLook& look, const UiSprites& sprites,
                             const UIColorConfig& colors) {
    const PanelPalette& shades = PanelPalette::Game();
    const float top = kTitleHeight + static_cast<float>(index) * (kRowHeight + kRowGap);
    SceneObject& row = AddTopBand(root, look.objectName, top, kRowHeight, kSideMargin).Object();
    row.SetActive(false);  // the views read their fields when they are created
    row.AddComponent<CanvasGroup>();
    // The whole row takes the touch; the switch inside it only shows the state.
    AddPanel(row, shades.raised, true);
    const Color ink = InkOn(shades.raised);

    SceneObject& iconObject =
        AddFixed(row, "Icon", {0, 0.5f}, {36, 0}, {kIconSize, kIconSize}, {0, 0.5f}).Object();
    const std::string on = std::string(look.icon) + "_on";
    const std::string off = std::string(look.icon) + "_off";
    UiImage& icon = AddIcon(iconObject, sprites, on, static_cast<int>(kIconSize), ink);
    // A name too long for one line (German, Russian) takes two.
    AddLocalizedLabel(
        AddRect(row, "Text", {0, 0}, {1, 1}, {36 + kIconSize + 32, 0}, {-(kSwitchWidth + 60), 0}).Object(),
        std::string(look.textKey), 52, ink, TextAlign::Left)
        .wrap = true;

    // Centred on its pivot: the knob slides between its place and the mirrored one.
    SceneObject& switchObject =
        AddFixed(row, "Switch", {1, 0.5f}, {-36 - kSwitchWidth / 2, 0}, {kSwitchWidth, kSwitchHeight})
            .Object();
    switchObject.SetActive(false);
    const Color offColor = MixOpaque(shades.raised, Color::White(), 0.25f);
    UiImage& background = AddPanel(switchObject, offColor);
    const float travel = (kSwitchWidth - kKnobSize) / 2.0f - 12.0f;
    RectTransform& knob = AddRect(switchObject, "Knob", {0.5f, 0.5f}, {0.5f, 0.5f},
                                  {-kKnobSize / 2, -kKnobSize / 2}, {kKnobSize / 2, kKnobSize / 2});
    knob.SetAnchoredPosition({-travel, 0});
    AddPanel(knob.Object(), Color::White());
    auto& toggle = switchObject.AddComponent<VoraToggle>();
    toggle.background = &background;
    toggle.button = &knob;
    toggle.activeColor = colors.cta1Color.ToColor();
    toggle.inactiveColor = offColor;
    return [&row, &switchObject, &toggle, &icon, sprites, on, off] {
        switchObject.SetActive(true);
        auto& view = row.AddComponent<T>();
        view.toggle = &toggle;
        view.icon = &icon;
        view.iconOn = sprites.Get(on, static_cast<int>(kIconSize));
        view.iconOff = sprites.Get(off, static_cast<int>(kIconSize));
        row.SetActive(true);
    };
}

/// The row that opens the rater window: icon and name, the whole row takes the touch. Started like
/// the switch rows, once the window is laid out.
std::function<void()> AddRateRow(SceneObject& root, int index, const UiSprites& sprites) {
    const PanelPalette& shades = PanelPalette::Game();
    const float top = kTitleHeight + static_cast<float>(index) * (kRowHeight + kRowGap);
    SceneObject& row = AddTopBand(root, "Rate", top, kRowHeight, kSideMargin).Object();
    row.SetActive(false);
    row.AddComponent<CanvasGroup>();
    AddPanel(row, shades.raised, true);
    const Color ink = InkOn(shades.raised);
    AddIcon(AddFixed(row, "Icon", {0, 0.5f}, {36, 0}, {kIconSize, kIconSize}, {0, 0.5f}).Object(), sprites,
            "icon_star_filled", static_cast<int>(kIconSize), ink);
    AddLocalizedLabel(AddRect(row, "Text", {0, 0}, {1, 1}, {36 + kIconSize + 32, 0}, {-36, 0}).Object(),
                      std::string(RaterTexts::kOpen), 52, ink, TextAlign::Left);
    return [&row] {
        row.AddComponent<OpenRaterButton>();
        row.SetActive(true);
    };
}

}  // namespace

WindowTemplate MakeSettingsWindowTemplate(UiSprites sprites, const UIColorConfig* config, bool rightToLeft) {
    return WindowTemplate::Of<SettingsWindow>([sprites, config,
                                               rightToLeft](SceneObject& root) -> SettingsWindow& {
        const UIColorConfig& colors = config ? *config : UIColor::SharedPalette();
        const Color text = colors.normalColor.ToColor();
        const float height = kTitleHeight + kRows * kRowHeight + (kRows - 1) * kRowGap + kBottomMargin;
        root.GetComponent<RectTransform>()->SetSizeDelta({kWidth, height});
        root.AddComponent<CanvasGroup>();
        // The panel catches touches so that nothing below the window reacts to them.
        AddPanel(root, PanelPalette::Game().window, true);
        // Room for two lines above the first row where a language needs them.
        WindowTitleLook title;
        title.top = 30;
        title.height = 160;
        title.fontSize = 64;
        AddWindowTitle(root, std::string(SettingsTexts::kTitle), title, colors.cta1Color.ToColor());

        const std::function<void()> rows[] = {
            AddRow<MusicToggle>(root, 0, {"Music", SettingsTexts::kMusic, "icon_music"}, sprites, colors),
            AddRow<SfxToggle>(root, 1, {"Sound", SettingsTexts::kSound, "icon_sound"}, sprites, colors),
            AddRow<HapticsToggle>(root, 2, {"Vibration", SettingsTexts::kHaptics, "icon_vibration"}, sprites,
                                  colors),
            AddRow<ReducedMotionToggle>(
                root, 3, {"ReducedMotion", SettingsTexts::kReducedMotion, "icon_motion"}, sprites, colors),
            AddRateRow(root, 4, sprites),
        };
        AddCloseButton(root, sprites, text);
        // A promoted game's banner hangs under the panel, so the window keeps its size without one.
        AddCrossPromoBanner<CrossPromoPlacementView>(
            AddFixed(root, "CrossPromo", {0.5f, 0}, {0, -kCrossPromoGap},
                     {kCrossPromoBannerWidth, kCrossPromoBannerHeight}, {0.5f, 1})
                .Object(),
            CrossPromoPlacement::Settings);

        // Before the switches are created, so each takes the mirrored knob place as its off place.
        if (rightToLeft) MirrorWindow(root);
        for (const std::function<void()>& start : rows) start();
        return root.AddComponent<SettingsWindow>();
    });
}

// Builds the button while its object is inactive and activates it once panel, icon and component
// are in place. A null config falls back to the shared palette, as in the window.
SettingsButton& AddSettingsButton(SceneObject& bar, const UiSprites& sprites, float size,
                                  const UIColorConfig* config) {
    const UIColorConfig& colors = config ? *config : UIColor::SharedPalette();
    SceneObject& object = AddFixed(bar, "Settings", {0, 0.5f}, {32, 0}, {size, size}, {0, 0.5f}).Object();
    object.SetActive(false);
    AddPanel(object, PanelPalette::Game().panel, true);
    // The icon takes 70 percent of the button's side, and the sprite size is cut to whole units: a
    // size of 101 gives a 70.7 wide rectangle and a sprite request of 70.
    SceneObject& icon = AddFixed(object, "Icon", {0.5f, 0.5f}, {0, 0}, {size * 0.7f, size * 0.7f}).Object();
    AddIcon(icon, sprites, "icon_settings", static_cast<int>(size * 0.7f), colors.normalColor.ToColor());
    auto& button = object.AddComponent<SettingsButton>();
    object.SetActive(true);
    return button;
}

SettingsButton& AddTopBarSettingsButton(SceneObject& topBar, const UiSprites& sprites, bool rightToLeft) {
    SettingsButton& gear = AddSettingsButton(topBar, sprites, kMinTouchSize);
    if (rightToLeft) MirrorRect(*gear.Object().GetComponent<RectTransform>());
    return gear;
}

}  // namespace vora
