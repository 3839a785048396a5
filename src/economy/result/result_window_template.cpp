/*
 * Builds the result window's object tree in code and wires its parts together. The work sits in a
 * builder lambda that keeps the sprites, the colour configuration pointer and the reading
 * direction, and resolves the colours anew for each window. The parts are created first, mirrored
 * for a right-to-left reader, and then handed to a ResultWindow component as pointers. Headings,
 * stars and currency hang from the upper edge while the buttons stand on the lower one, so a
 * change of the window's height moves the two sets towards or away from each other.
 */
#include "economy/result/result_window_template.hpp"

#include <array>

#include "economy/result/level_spin_button.hpp"
#include "economy/result/result_continue_button.hpp"
#include "economy/result/result_currency.hpp"
#include "economy/result/result_restart_button.hpp"
#include "economy/result/result_star.hpp"
#include "economy/result/result_stars.hpp"
#include "economy/result/result_texts.hpp"
#include "economy/result/result_window.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "engine/scene/canvas_group.hpp"
#include "engine/scene/particle_system.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/ui_image.hpp"
#include "engine/scene/ui_text.hpp"
#include "ui/cross_promo/cross_promo_template.hpp"
#include "ui/kit/panel_palette.hpp"
#include "ui/kit/ui_images.hpp"
#include "ui/kit/ui_labels.hpp"
#include "ui/kit/ui_rects.hpp"
#include "ui/kit/window_parts.hpp"
#include "ui/utils/ui_color.hpp"
#include "ui/utils/ui_color_config.hpp"

namespace vora {
namespace {

// Authoring values of the layout, in canvas units.
constexpr float kWidth = 960;
constexpr float kHeight = 1400;
constexpr float kStarSize = 220;
constexpr int kStarCount = 3;
constexpr float kButtonHeight = 180;
constexpr float kSmallButtonHeight = 150;
constexpr float kIconSize = 96;
/// The window without the star arc: the reward under the level name, the buttons below it.
constexpr float kCompactHeight = 820;
// Distance from the upper edge to the centre of the currency box, which is 120 tall: 700 puts it
// at 640 to 760, under the stars. The compact value 340 gives 280 to 400, just below the level
// name's band at 190 to 270.
constexpr float kCurrencyTop = 700;
constexpr float kCompactCurrencyTop = 340;
constexpr float kCurrencyBand = 150;
constexpr float kAmountSize = 72;
/// Between the panel and the banner under it.
constexpr float kCrossPromoGap = 24;

/// The interface colours the window draws with.
struct Palette {
    Color text;
    Color accent;
    Color cta;
    Color currency;
    Color inactiveStar;
    Color panel;
};

// Fills Palette by position, and as all its fields are Color the compiler cannot notice a swapped
// pair, so keep this list in the order of the struct. The unlit star is the text colour at a lower
// alpha; the panel colour comes from PanelPalette and does not follow `config`.
Palette PaletteOf(const UIColorConfig& config) {
    const Color text = config.normalColor.ToColor();
    return {text,
            config.accentColor.ToColor(),
            config.cta1Color.ToColor(),
            config.currency.ToColor(),
            text.WithAlpha(70),
            PanelPalette::Game().window};
}

/// A band across the window, `top` units below its upper edge.
RectTransform& AddWindowBand(SceneObject& parent, const std::string& name, float top, float height) {
    return AddTopBand(parent, name, top, height, 40);
}

/// A button of the given class centred `bottom` units above the window's lower edge: a touch plate,
/// an icon on the left and its text.
template <class B>
B& AddButton(SceneObject& parent, const std::string& name, float bottom, float width, float height,
             Color plate, const UiSprites& sprites, const std::string& icon, const std::string& textKey,
             Color textColor) {
    // Both anchors sit at the middle of the lower edge, so the button is centred across and
    // `bottom` is the height of its own lower edge: 140 with a height of 180 covers 140 to 320.
    RectTransform& rect =
        AddRect(parent, name, {0.5f, 0}, {0.5f, 0}, {-width / 2, bottom}, {width / 2, bottom + height});
    SceneObject& object = rect.Object();
    object.AddComponent<CanvasGroup>();
    AddPanel(object, plate, true);
    if (!icon.empty()) {
        RectTransform& iconRect = AddRect(object, "Icon", {0, 0.5f}, {0, 0.5f}, {40, -kIconSize / 2},
                                          {40 + kIconSize, kIconSize / 2});
        AddIcon(iconRect.Object(), sprites, icon, static_cast<int>(kIconSize), textColor);
    }
    // The icon covers 40 to 136 from the left, so a text beside it starts at 150; without an icon
    // the text gets the same 30 inset on both sides.
    RectTransform& textRect =
        AddRect(object, "Text", {0, 0}, {1, 1}, {icon.empty() ? 30.0f : 150.0f, 0}, {-30, 0});
    // The font size follows the button's height: 180 gives 57.6 and 150 gives 48.
    AddLocalizedLabel(textRect.Object(), textKey, height * 0.32f, textColor);
    // Added after the plate, icon and text exist, and returned by its own type so that the caller
    // can set its fields.
    return object.AddComponent<B>();
}

}  // namespace

// The builder keeps the `config` pointer and reads through it at each build, so a configuration
// passed here must outlive the template. Null selects the shared palette. The sprites are captured
// by value.
WindowTemplate MakeResultWindowTemplate(UiSprites sprites, const UIColorConfig* config, bool rightToLeft) {
    return WindowTemplate::Of<ResultWindow>([sprites, config,
                                             rightToLeft](SceneObject& root) -> ResultWindow& {
        // Read at every build, so a palette updated later is what the next window shows.
        const Palette palette = PaletteOf(config ? *config : UIColor::SharedPalette());
        root.GetComponent<RectTransform>()->SetSizeDelta({kWidth, kHeight});
        root.AddComponent<CanvasGroup>();
        // The panel catches touches so that nothing below the window reacts to them.
        AddPanel(root, palette.panel, true);

        // Both headings fill the same band, 60 to 180 below the upper edge, and would cover each
        // other if shown together. ResultWindow receives both objects and therefore can switch
        // them.
        SceneObject& wellDone = AddWindowBand(root, "WellDone", 60, 120).Object();
        AddLocalizedLabel(wellDone, ResultTexts::kWellDone, 84, palette.cta);
        SceneObject& doBetter = AddWindowBand(root, "DoBetter", 60, 120).Object();
        AddLocalizedLabel(doBetter, ResultTexts::kDoBetter, 72, palette.text);
        // Starts empty; the label is kept so that ResultWindow can reach it.
        UiText& levelName =
            AddLabel(AddWindowBand(root, "LevelName", 190, 80).Object(), "", 56, palette.accent);

        // The middle star's centre; the others sit lower on the arc.
        RectTransform& arc = AddRect(root, "Stars", {0.5f, 1}, {0.5f, 1}, {0, -420}, {0, -420});
        std::array<ResultStar*, kStarCount> stars{};
        // Each star gets the same rect, centred on the arc's origin; nothing here spreads them
        // out. ResultStars receives the radius and angle for that.
        for (int i = 0; i < kStarCount; ++i) {
            RectTransform& starRect =
                AddRect(arc.Object(), "Star" + std::to_string(i + 1), {0.5f, 0.5f}, {0.5f, 0.5f},
                        {-kStarSize / 2, -kStarSize / 2}, {kStarSize / 2, kStarSize / 2});
            // The picture and its particles sit on a child that fills the star's rect, while
            // ResultStar sits on the parent and reaches both through pointers.
            RectTransform& imageRect = AddRect(starRect.Object(), "Image", {0, 0}, {1, 1}, {0, 0}, {0, 0});
            UiImage& image = AddIcon(imageRect.Object(), sprites, "icon_star_filled",
                                     static_cast<int>(kStarSize), palette.inactiveStar);
            auto& particles = imageRect.Object().AddComponent<ParticleSystem>();
            // Showing the window must not set off the burst by itself; it has to be played
            // explicitly.
            particles.playOnEnable = false;
            particles.bursts = {ParticleBurst{0.0f, 18}};
            particles.lifetime = 0.6f;
            // At 500 units a second for 0.6 seconds a particle can travel about 300 units,
            // shrinking from 22 to 6 and fading to alpha 0 on the way.
            particles.startSpeed = 500.0f;
            particles.startSize = 22.0f;
            particles.endSize = 6.0f;
            particles.startColor = palette.currency;
            particles.endColor = palette.currency.WithAlpha(0);
            particles.additive = true;
            ResultStar& star = starRect.Object().AddComponent<ResultStar>();
            star.activeColor = palette.currency;
            star.inactiveColor = palette.inactiveStar;
            // These pointers are set after AddComponent has returned, so code that runs while the
            // component is being added cannot rely on them.
            star.starImage = &image;
            star.particles = &particles;
            stars[i] = &star;
        }
        ResultStars& resultStars = arc.Object().AddComponent<ResultStars>();
        resultStars.radius = 600;
        resultStars.angle = 24;
        resultStars.scale = 0.008f;
        // The list keeps the creation order, Star1 to Star3, for either reading direction; the
        // direction is passed beside it as a flag.
        resultStars.starList.assign(stars.begin(), stars.end());
        resultStars.rightToLeft = rightToLeft;

        RectTransform& currencyRect = AddRect(root, "Currency", {0.5f, 1}, {0.5f, 1},
                                              {-200, -kCurrencyTop - 60}, {200, -kCurrencyTop + 60});
        RectTransform& coin = AddRect(currencyRect.Object(), "Coin", {0, 0.5f}, {0, 0.5f},
                                      {0, -kIconSize / 2}, {kIconSize, kIconSize / 2});
        AddIcon(coin.Object(), sprites, "icon_coin", static_cast<int>(kIconSize), palette.currency);
        // The amount takes what the coin leaves of the 400 wide box: it starts at 96 + 20 = 116,
        // which leaves 284 units.
        RectTransform& amountRect =
            AddRect(currencyRect.Object(), "Amount", {0, 0}, {1, 1}, {kIconSize + 20, 0}, {0, 0});
        UiText& amount = AddLabel(amountRect.Object(), "", kAmountSize, palette.currency, TextAlign::Center);
        ResultCurrency& currency = currencyRect.Object().AddComponent<ResultCurrency>();
        currency.amountText = &amount;
        // Must match the left offset of the amount's rect above, the coin plus its gap, 116 in
        // all.
        currency.iconWidth = kIconSize + 20;
        // About the advance of a digit and of "+" in the interface font.
        currency.characterWidth = kAmountSize * 0.6f;

        LevelSpinButton& spin =
            AddButton<LevelSpinButton>(root, "Spin", 560, 520, kSmallButtonHeight, palette.accent, sprites,
                                       "icon_gift", ResultTexts::kSpin, InkOn(palette.accent));
        // Wide enough for the longest word of the tables ("Werbung", "Annuncio").
        RectTransform& adRect = AddRect(spin.Object(), "Ad", {1, 1}, {1, 1}, {-150, -50}, {10, 20});
        AddLocalizedLabel(adRect.Object(), ResultTexts::kAdBadge, 32, InkOn(palette.accent));
        // The badge is 160 by 70 and sticks out 10 to the right and 20 above the button's corner.
        // The button gets the whole object, so plate and label state can change without touching
        // its own text.
        spin.adIcon = &adRect.Object();

        // The two groups cover the same 520 units at the bottom, so at most one may be active at a
        // time.
        SceneObject& continueVariant =
            AddRect(root, "ContinueVariant", {0, 0}, {1, 0}, {0, 0}, {0, 520}).Object();
        AddButton<ResultContinueButton>(continueVariant, "Continue", 140, 600, kButtonHeight, palette.cta,
                                        sprites, "icon_play", ResultTexts::kContinue, InkOn(palette.cta));
        SceneObject& restartVariant =
            AddRect(root, "RestartVariant", {0, 0}, {1, 0}, {0, 0}, {0, 520}).Object();
        // In this group restarting is the main action: it takes the large plate in the
        // call-to-action colour at 280 to 460, and continuing becomes a smaller, faint button at
        // 80 to 230, 50 units below it.
        AddButton<ResultRestartButton>(restartVariant, "Restart", 280, 600, kButtonHeight, palette.cta,
                                       sprites, "icon_restart", ResultTexts::kRestart, InkOn(palette.cta));
        AddButton<ResultContinueButton>(restartVariant, "Continue", 80, 440, kSmallButtonHeight,
                                        palette.text.WithAlpha(40), sprites, "icon_play",
                                        ResultTexts::kContinue, palette.text);
        // Both groups wait hidden until the window is set up.
        continueVariant.SetActive(false);
        restartVariant.SetActive(false);
        // A promoted game's banner hangs under the panel (and follows it when the window shrinks), so
        // the window keeps its size without one.
        AddCrossPromoBanner<CrossPromoPlacementView>(
            AddFixed(root, "CrossPromo", {0.5f, 0}, {0, -kCrossPromoGap},
                     {kCrossPromoBannerWidth, kCrossPromoBannerHeight}, {0.5f, 1})
                .Object(),
            CrossPromoPlacement::Result);
        // Runs once over the finished tree, so a new part has to be added above this line to be
        // mirrored with the rest.
        if (rightToLeft) MirrorWindow(root);

        ResultWindow& window = root.AddComponent<ResultWindow>();
        window.resultStars = &resultStars;
        window.levelName = &levelName;
        window.spinButton = &spin;
        window.continueVariant = &continueVariant;
        window.restartVariant = &restartVariant;
        window.wellDoneGO = &wellDone;
        window.doBetterGO = &doBetter;
        window.resultCurrency = &currency;
        // The window gets the measures of both layouts, full (1400, currency at 700) and compact
        // (820, currency at 340). `height` has to agree with the size set on the root at the
        // start.
        window.height = kHeight;
        window.compactHeight = kCompactHeight;
        window.currencyBand = kCurrencyBand;
        window.currencyTop = kCurrencyTop;
        window.compactCurrencyTop = kCompactCurrencyTop;
        return window;
    });
}

}  // namespace vora
