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
constexpr Color kPanelColor{28, 32, 44, 245};

struct Palette {
    Color text;
    Color accent;
    Color cta;
    Color currency;
    Color inactiveStar;
};

Palette MakePalette(const UIColorConfig* config) {
    if (!config) {
        // The shipped UIColorConfig.json.
        return {{232, 236, 243, 255},
                {86, 180, 233, 255},
                {230, 159, 0, 255},
                {240, 228, 66, 255},
                {232, 236, 243, 70}};
    }
    const Color text = config->normalColor.ToColor();
    return {text, config->accentColor.ToColor(), config->cta1Color.ToColor(), config->currency.ToColor(),
            text.WithAlpha(70)};
}

/// A band across the window, `top` units below its upper edge.
RectTransform& AddTopBand(SceneObject& parent, const std::string& name, float top, float height) {
    return AddRect(parent, name, {0, 1}, {1, 1}, {40, -top - height}, {-40, -top});
}

UiText& AddLabel(SceneObject& object, const std::string& text, float size, Color color,
                 TextAlign align = TextAlign::Center) {
    auto& label = object.AddComponent<UiText>(text);
    label.fontSize = size;
    label.color = color;
    label.alignment = align;
    label.verticalAlignment = VerticalAlign::Middle;
    return label;
}

UiImage& AddIcon(SceneObject& object, const ResultSpriteSource& sprites, const std::string& name, int pixels,
                 Color tint) {
    auto& image = object.AddComponent<UiImage>();
    if (sprites) image.sprite = sprites(name, pixels);
    image.preserveAspect = true;
    image.color = tint;
    image.raycastTarget = false;
    return image;
}

/// A button of the given class centred `bottom` units above the window's lower edge: a touch plate,
/// an icon on the left and its text.
template <class B>
B& AddButton(SceneObject& parent, const std::string& name, float bottom, float width, float height,
             Color plate, const ResultSpriteSource& sprites, const std::string& icon,
             const std::string& textKey, Color textColor) {
    RectTransform& rect =
        AddRect(parent, name, {0.5f, 0}, {0.5f, 0}, {-width / 2, bottom}, {width / 2, bottom + height});
    SceneObject& object = rect.Object();
    object.AddComponent<CanvasGroup>();
    auto& background = object.AddComponent<UiImage>();
    background.color = plate;
    if (!icon.empty()) {
        RectTransform& iconRect = AddRect(object, "Icon", {0, 0.5f}, {0, 0.5f}, {40, -kIconSize / 2},
                                          {40 + kIconSize, kIconSize / 2});
        AddIcon(iconRect.Object(), sprites, icon, static_cast<int>(kIconSize), textColor);
    }
    RectTransform& textRect =
        AddRect(object, "Text", {0, 0}, {1, 1}, {icon.empty() ? 30.0f : 150.0f, 0}, {-30, 0});
    AddLabel(textRect.Object(), ResultTexts::Get(textKey), height * 0.32f, textColor);
    return object.AddComponent<B>();
}

}  // namespace

WindowTemplate MakeResultWindowTemplate(ResultWindowArt art) {
    return WindowTemplate::Of<ResultWindow>([art](SceneObject& root) -> ResultWindow& {
        const Palette palette = MakePalette(art.palette);
        const ResultSpriteSource& sprites = art.sprites;
        root.GetComponent<RectTransform>()->SetSizeDelta({kWidth, kHeight});
        root.AddComponent<CanvasGroup>();
        // The panel catches touches so that nothing below the window reacts to them.
        root.AddComponent<UiImage>().color = kPanelColor;

        SceneObject& wellDone = AddTopBand(root, "WellDone", 60, 120).Object();
        AddLabel(wellDone, ResultTexts::Get(ResultTexts::kWellDone), 84, palette.cta);
        SceneObject& doBetter = AddTopBand(root, "DoBetter", 60, 120).Object();
        AddLabel(doBetter, ResultTexts::Get(ResultTexts::kDoBetter), 72, palette.text);
        UiText& levelName = AddLabel(AddTopBand(root, "LevelName", 190, 80).Object(), "", 56, palette.accent);

        // The middle star's centre; the others sit lower on the arc.
        RectTransform& arc = AddRect(root, "Stars", {0.5f, 1}, {0.5f, 1}, {0, -420}, {0, -420});
        std::array<ResultStar*, kStarCount> stars{};
        for (int i = 0; i < kStarCount; ++i) {
            RectTransform& starRect =
                AddRect(arc.Object(), "Star" + std::to_string(i + 1), {0.5f, 0.5f}, {0.5f, 0.5f},
                        {-kStarSize / 2, -kStarSize / 2}, {kStarSize / 2, kStarSize / 2});
            RectTransform& imageRect = AddRect(starRect.Object(), "Image", {0, 0}, {1, 1}, {0, 0}, {0, 0});
            UiImage& image = AddIcon(imageRect.Object(), sprites, "icon_star_filled",
                                     static_cast<int>(kStarSize), palette.inactiveStar);
            auto& particles = imageRect.Object().AddComponent<ParticleSystem>();
            particles.playOnEnable = false;
            particles.bursts = {ParticleBurst{0.0f, 18}};
            particles.lifetime = 0.6f;
            particles.startSpeed = 500.0f;
            particles.startSize = 22.0f;
            particles.endSize = 6.0f;
            particles.startColor = palette.currency;
            particles.endColor = palette.currency.WithAlpha(0);
            particles.additive = true;
            ResultStar& star = starRect.Object().AddComponent<ResultStar>();
            star.activeColor = palette.currency;
            star.inactiveColor = palette.inactiveStar;
            star.starImage = &image;
            star.particles = &particles;
            stars[i] = &star;
        }
        ResultStars& resultStars = arc.Object().AddComponent<ResultStars>();
        resultStars.radius = 600;
        resultStars.angle = 24;
        resultStars.scale = 0.008f;
        resultStars.starList.assign(stars.begin(), stars.end());

        RectTransform& currencyRect =
            AddRect(root, "Currency", {0.5f, 1}, {0.5f, 1}, {-200, -760}, {200, -640});
        RectTransform& coin = AddRect(currencyRect.Object(), "Coin", {0, 0.5f}, {0, 0.5f},
                                      {0, -kIconSize / 2}, {kIconSize, kIconSize / 2});
        AddIcon(coin.Object(), sprites, "icon_coin", static_cast<int>(kIconSize), palette.currency);
        RectTransform& amountRect =
            AddRect(currencyRect.Object(), "Amount", {0, 0}, {1, 1}, {kIconSize + 20, 0}, {0, 0});
        UiText& amount = AddLabel(amountRect.Object(), "", 72, palette.currency, TextAlign::Left);
        ResultCurrency& currency = currencyRect.Object().AddComponent<ResultCurrency>();
        currency.amountText = &amount;

        LevelSpinButton& spin =
            AddButton<LevelSpinButton>(root, "Spin", 560, 520, kSmallButtonHeight, palette.accent, sprites,
                                       "icon_gift", ResultTexts::kSpin, palette.text);
        RectTransform& adRect = AddRect(spin.Object(), "Ad", {1, 1}, {1, 1}, {-70, -50}, {10, 20});
        AddLabel(adRect.Object(), "AD", 36, palette.cta);
        spin.adIcon = &adRect.Object();

        SceneObject& continueVariant =
            AddRect(root, "ContinueVariant", {0, 0}, {1, 0}, {0, 0}, {0, 520}).Object();
        AddButton<ResultContinueButton>(continueVariant, "Continue", 140, 600, kButtonHeight, palette.cta,
                                        sprites, "icon_play", ResultTexts::kContinue, palette.text);
        SceneObject& restartVariant =
            AddRect(root, "RestartVariant", {0, 0}, {1, 0}, {0, 0}, {0, 520}).Object();
        AddButton<ResultRestartButton>(restartVariant, "Restart", 280, 600, kButtonHeight, palette.cta,
                                       sprites, "icon_restart", ResultTexts::kRestart, palette.text);
        AddButton<ResultContinueButton>(restartVariant, "Continue", 80, 440, kSmallButtonHeight,
                                        palette.text.WithAlpha(40), sprites, "icon_play",
                                        ResultTexts::kContinue, palette.text);
        // Both groups wait hidden until the window is set up.
        continueVariant.SetActive(false);
        restartVariant.SetActive(false);

        ResultWindow& window = root.AddComponent<ResultWindow>();
        window.resultStars = &resultStars;
        window.levelName = &levelName;
        window.spinButton = &spin;
        window.continueVariant = &continueVariant;
        window.restartVariant = &restartVariant;
        window.wellDoneGO = &wellDone;
        window.doBetterGO = &doBetter;
        window.resultCurrency = &currency;
        return window;
    });
}

}  // namespace vora
