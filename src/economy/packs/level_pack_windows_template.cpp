/*
 * Builds the object trees of the locked-pack and reward windows in code. Each function returns a
 * template whose builder lays out the panel, title, plate and buttons, mirrors the result for
 * right-to-left languages, then adds the window component and wires its pointers. Pack-specific
 * content stays blank or neutral here: the windows' SetData writes the amounts and colours later,
 * and Reveal decides when the reward window's parts show. Both windows stack their two buttons
 * through AddPlateButton, at 60 and 230 units above the lower edge.
 */
#include "economy/packs/level_pack_windows_template.hpp"

#include <optional>
#include <string>

#include "economy/packs/level_pack_economy_texts.hpp"
#include "economy/packs/level_pack_locked_window.hpp"
#include "economy/packs/level_pack_reward_window.hpp"
#include "engine/scene/canvas_group.hpp"
#include "engine/scene/particle_system.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/ui_image.hpp"
#include "ui/kit/panel_palette.hpp"
#include "ui/kit/ui_images.hpp"
#include "ui/kit/ui_labels.hpp"
#include "ui/kit/ui_rects.hpp"
#include "ui/kit/window_parts.hpp"
#include "ui/utils/ui_color.hpp"
#include "ui/utils/ui_color_config.hpp"

namespace vora {
namespace {

// Authoring values of the layouts, in canvas units.
constexpr float kWidth = 880;
// The heights follow from the stacked parts. In the reward window the plate ends 540 below the top
// (200 + 340), and the upper button's top edge is 580 below it (960 - 230 - 150), which leaves 40
// free. Moving or enlarging a part means checking these sums again.
constexpr float kLockedHeight = 1120;
constexpr float kRewardHeight = 960;
constexpr float kPlateSize = 280;
constexpr float kButtonWidth = 620;
// The button offsets 60 and 230 differ by 170, so this height leaves a gap of 20 between the two
// buttons; above 170 they would overlap.
constexpr float kButtonHeight = 150;
constexpr float kIconSize = 90;

/// A plate button of class B `bottom` units above the window's lower edge, an icon at its reading
/// start (in `iconColor`, else in the plate's ink) and a text (localized when `key`) after it; returns
/// the button and its text.
template <class B>
B& AddPlateButton(SceneObject& root, const std::string& name, float bottom, Color plate,
                  const UiSprites& sprites, const std::string& icon, const std::string& key,
                  UiText** text = nullptr, std::optional<Color> iconColor = std::nullopt) {
    // Anchor and pivot both sit at the bottom centre, so `bottom` measures to the button's lower
    // edge whatever its height.
    SceneObject& object =
        AddFixed(root, name, {0.5f, 0}, {0, bottom}, {kButtonWidth, kButtonHeight}, {0.5f, 0}).Object();
    object.AddComponent<CanvasGroup>();
    AddPanel(object, plate, true);
    const Color ink = InkOn(plate);
    SceneObject& iconObject =
        AddFixed(object, "Icon", {0, 0.5f}, {40, 0}, {kIconSize, kIconSize}, {0, 0.5f}).Object();
    AddIcon(iconObject, sprites, icon, static_cast<int>(kIconSize), iconColor.value_or(ink));
    // The icon covers 40 to 130, so the text starts at 150 and ends 30 before the far edge, 440
    // units wide on a 620 button.
    SceneObject& label = AddRect(object, "Text", {0, 0}, {1, 1}, {150, 0}, {-30, 0}).Object();
    // An empty key means the caller writes the text itself, as with the price; such a label starts
    // blank and uses the larger size, 54 instead of 46.
    UiText& shown = key.empty() ? AddLabel(label, "", 54, ink) : AddLocalizedLabel(label, key, 46, ink);
    // Two lines where a language needs them.
    shown.wrap = true;
    if (text) *text = &shown;
    return object.AddComponent<B>();
}

}  // namespace

WindowTemplate MakeLevelPackLockedWindowTemplate(UiSprites sprites, const UIColorConfig* config,
                                                 bool rightToLeft) {
    // The builder keeps its own copy of the sprites but only the pointer to the config, so a
    // config that is passed in must stay alive as long as the template can build windows.
    return WindowTemplate::Of<LevelPackLockedWindow>([sprites, config, rightToLeft](
                                                         SceneObject& root) -> LevelPackLockedWindow& {
        // A null config falls back to the shared palette.
        const UIColorConfig& colors = config ? *config : UIColor::SharedPalette();
        const Color text = colors.normalColor.ToColor();
        root.GetComponent<RectTransform>()->SetSizeDelta({kWidth, kLockedHeight});
        root.AddComponent<CanvasGroup>();
        // The panel catches touches so that nothing below the window reacts to them.
        AddPanel(root, PanelPalette::Game().window, true);

        // The title is the pack's own ("(II) Copper Trails"), written when the window is filled: a
        // plain text in the title band, left of the close button.
        const CloseButtonPlace close;
        // The band is stretched across the top edge: it starts 48 from the left, stops 24 short of
        // the close button and is 130 tall (from 45 to 175 below the edge). This leaves room for a
        // wrapped title.
        SceneObject& titleBand =
            AddRect(root, "Title", {0, 1}, {1, 1}, {48, -175}, {-(close.inset + close.size + 24), -45})
                .Object();
        UiText& title = AddLabel(titleBand, "", 60, colors.cta1Color.ToColor());
        title.wrap = true;
        // The pack's number leads the title in the reader's direction.
        title.rightToLeft = rightToLeft;

        SceneObject& plate =
            AddFixed(root, "Background", {0.5f, 1}, {0, -200}, {kPlateSize, kPlateSize}, {0.5f, 1}).Object();
        // White is a placeholder; SetData tints the plate with the pack colour and gives the lock
        // the matching ink.
        UiImage& background = AddPanel(plate, Color::White());
        SceneObject& lock = AddFixed(plate, "Lock", {0.5f, 0.5f}, {}, {150, 150}).Object();
        UiImage& lockIcon = AddIcon(lock, sprites, "icon_lock", 150, kDarkInk);

        // Both explanations share one place, 30 below the plate's lower edge (200 + 280 = 480).
        // SetData activates the one that applies to the pack.
        SceneObject& progress = AddTopBand(root, "Progress", 510, 180, 60).Object();
        AddLocalizedLabel(progress, LevelPackEconomyTexts::kProgress, 44, text).wrap = true;
        SceneObject& noProgress = AddTopBand(root, "NoProgress", 510, 180, 60).Object();
        AddLocalizedLabel(noProgress, LevelPackEconomyTexts::kNoProgress, 44, text).wrap = true;

        UiText* price = nullptr;
        // The key is empty because the label shows a number, not a translated text. The coin gets
        // the currency colour instead of the plate's ink.
        auto& currency =
            AddPlateButton<UnlockPackCurrencyButton>(root, "Unlock", 230, colors.cta1Color.ToColor(), sprites,
                                                     "icon_coin", "", &price, colors.currency.ToColor());
        // SetData writes the price through this pointer; left null, the button would stay without
        // a number.
        currency.priceText = price;
        auto& ad = AddPlateButton<UnlockPackAdButton>(root, "Watch", 60, colors.cta2Color.ToColor(), sprites,
                                                      "icon_play", LevelPackEconomyTexts::kWatch);

        AddCloseButton(root, sprites, text);
        // Mirroring comes after all parts are placed, so the positions above are written for
        // left-to-right only. A part added below this line would not be mirrored with the rest.
        if (rightToLeft) MirrorWindow(root);

        // The pointers refer to objects in the tree under root and do not own them.
        auto& window = root.AddComponent<LevelPackLockedWindow>();
        window.title = &title;
        window.background = &background;
        window.lockIcon = &lockIcon;
        window.progressText = &progress;
        window.noProgressText = &noProgress;
        window.currencyButton = &currency;
        window.adButton = &ad;
        return window;
    });
}

WindowTemplate MakeLevelPackRewardWindowTemplate(UiSprites sprites, const UIColorConfig* config,
                                                 bool rightToLeft) {
    // As in the locked window, the config is captured as a pointer and has to outlive the
    // template.
    return WindowTemplate::Of<LevelPackRewardWindow>([sprites, config, rightToLeft](
                                                         SceneObject& root) -> LevelPackRewardWindow& {
        const UIColorConfig& colors = config ? *config : UIColor::SharedPalette();
        const Color coin = colors.currency.ToColor();
        root.GetComponent<RectTransform>()->SetSizeDelta({kWidth, kRewardHeight});
        root.AddComponent<CanvasGroup>();
        AddPanel(root, PanelPalette::Game().window, true);

        WindowTitleLook look;
        look.top = 50;
        look.height = 120;
        look.fontSize = 72;
        // There is no close button: leaving goes through the continue button or a completed
        // double, which also decide whether the game continues.
        look.closeButton = false;
        AddWindowTitle(root, LevelPackEconomyTexts::kRewardTitle, look, colors.cta1Color.ToColor());

        // The plate is 340 square, 60 larger than in the locked window, to hold the medal and
        // later the coin above the amount.
        SceneObject& plate =
            AddFixed(root, "Background", {0.5f, 1}, {0, -200}, {kPlateSize + 60, kPlateSize + 60}, {0.5f, 1})
                .Object();
        UiImage& background = AddPanel(plate, Color::White());
        SceneObject& medalObject = AddFixed(plate, "Medal", {0.5f, 0.5f}, {}, {260, 260}).Object();
        // The picture sits on a child, so Reveal can squash the medal by scaling the parent
        // object.
        SceneObject& medalImage = AddStretched(medalObject, "Image").Object();
        auto& medal = medalObject.AddComponent<LevelPackMedal>();
        medal.silver = sprites.Get("medal_silver", 256);
        medal.gold = sprites.Get("medal_gold", 256);
        medal.container = &AddImage(medalImage, medal.gold, Color::White());
        // The gift is centred on the same point as the medal, which makes the squash and the
        // growth look like one object turning over.
        SceneObject& gift = AddFixed(plate, "Gift", {0.5f, 0.5f}, {}, {220, 220}).Object();
        UiImage& giftIcon = AddIcon(gift, sprites, "icon_gift", 220, Color::White());

        // The reward takes the gift's place on the plate: the coin over the amount.
        SceneObject& reward = AddStretched(plate, "Reward").Object();
        // On the 340 plate the coin covers 40 to 190 from the top and the amount 200 to 310, so 10
        // units separate them.
        SceneObject& rewardCoin =
            AddFixed(reward, "Coin", {0.5f, 1}, {0, -40}, {150, 150}, {0.5f, 1}).Object();
        AddIcon(rewardCoin, sprites, "icon_coin", 150, coin);
        SceneObject& amount = AddFixed(reward, "Amount", {0.5f, 0}, {0, 30}, {320, 110}, {0.5f, 0}).Object();
        UiText& rewardText = AddLabel(amount, "", 80, kDarkInk);
        auto& particles = rewardCoin.AddComponent<ParticleSystem>();
        // The burst waits for Reveal's call to Play instead of starting by itself when the object
        // is enabled.
        particles.playOnEnable = false;
        // One burst of 30 particles at time 0; each lives 0.8 s while it shrinks from 24 to 6 and
        // fades to transparent.
        particles.bursts = {ParticleBurst{0.0f, 30}};
        particles.lifetime = 0.8f;
        particles.startSpeed = 600.0f;
        particles.startSize = 24.0f;
        particles.endSize = 6.0f;
        particles.startColor = coin;
        particles.endColor = coin.WithAlpha(0);
        particles.additive = true;

        // The double sits above the continue button. Reveal hides both at the start and shows this
        // one only when canDouble is set, so the continue button keeps its place either way.
        auto& doubled =
            AddPlateButton<GiftDoubleButton>(root, "Double", 230, colors.cta2Color.ToColor(), sprites,
                                             "icon_play", LevelPackEconomyTexts::kDouble);
        auto& proceed =
            AddPlateButton<GiftContinueButton>(root, "Continue", 60, colors.cta1Color.ToColor(), sprites,
                                               "icon_play", LevelPackEconomyTexts::kContinue);
        if (rightToLeft) MirrorWindow(root);

        // continueDelay is not set here, so the 3 s default from the class applies.
        auto& window = root.AddComponent<LevelPackRewardWindow>();
        window.background = &background;
        window.medal = &medal;
        window.gift = &gift;
        window.giftIcon = &giftIcon;
        window.reward = &reward;
        window.rewardText = &rewardText;
        window.rewardParticles = &particles;
        window.doubleButton = &doubled;
        window.continueButton = &proceed;
        return window;
    });
}

}  // namespace vora
