#include "economy/hints/hints_button_template.hpp"

#include <string>

#include "economy/hints/hints_button.hpp"
#include "economy/hints/hints_texts.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/canvas_group.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/ui_text.hpp"
#include "gameplay/hud/gameplay_hud.hpp"
#include "ui/kit/panel_palette.hpp"
#include "ui/kit/ui_images.hpp"
#include "ui/kit/ui_labels.hpp"
#include "ui/kit/ui_rects.hpp"
#include "ui/utils/ui_color.hpp"
#include "ui/utils/ui_color_config.hpp"

namespace vora {
namespace {

// Authoring values of the layout, in canvas units.
// Room for the name in every language (the longest is Russian "Подсказка") beside a three-digit price.
constexpr float kWidth = 600;
constexpr float kHeight = 150;
constexpr float kBottom = 26;
constexpr float kRim = 8;
constexpr float kBulbSize = 96;
constexpr float kCoinSize = 52;
constexpr float kLabelSize = 52;
constexpr float kPriceSize = 46;
constexpr float kPriceWidth = 160;  // the coin and the price, to the plate's right edge
constexpr float kOnStripHeight = 10;
// In the display's button band the button shows the bulb and the price only, so restart, the gear,
// undo and redo share the band with it on a phone's width.
constexpr float kCompactWidth = GameplayHudLayout::kEndWidth;

HintsButton& BuildHintsButton(SceneObject& parent, const UiSprites& sprites, const UIColorConfig* config,
                              float width, bool named) {
    const UIColorConfig& colors = config ? *config : UIColor::SharedPalette();
    const PanelPalette& shades = PanelPalette::Game();
    const Color plateColor = shades.raised;
    const Color ink = InkOn(plateColor);

    // Built inactive: the button reads its authoring fields when it is created.
    SceneObject& root =
        AddFixed(parent, "HintsButton", {0.5f, 0}, {0, kBottom}, {width, kHeight}, {0.5f, 0}).Object();
    root.SetActive(false);
    root.AddComponent<CanvasGroup>();
    // The rim pulses in the call-to-action colour; at rest it is the plate's own colour.
    UiImage& rim = AddPanel(root, plateColor, true);
    SceneObject& plate = AddRect(root, "Plate", {0, 0}, {1, 1}, {kRim, kRim}, {-kRim, -kRim}).Object();
    AddPanel(plate, plateColor);

    SceneObject& bulb =
        AddFixed(plate, "Bulb", {0, 0.5f}, {24, 0}, {kBulbSize, kBulbSize}, {0, 0.5f}).Object();
    AddIcon(bulb, sprites, "icon_hint", static_cast<int>(kBulbSize), ink);

    // While a hint is on the bulb is lit and a strip under the plate glows.
    SceneObject& active = AddStretched(plate, "Active").Object();
    SceneObject& lit =
        AddFixed(active, "Lit", {0, 0.5f}, {24, 0}, {kBulbSize, kBulbSize}, {0, 0.5f}).Object();
    AddIcon(lit, sprites, "icon_hint", static_cast<int>(kBulbSize), colors.currency.ToColor());
    AddPanel(AddBottomBand(active, "Strip", 0, kOnStripHeight).Object(), colors.accentColor.ToColor());
    active.SetActive(false);

    if (named)
        AddLocalizedLabel(
            AddRect(plate, "Label", {0, 0}, {0, 1}, {130, 0}, {width - 2 * kRim - kPriceWidth - 10, 0})
                .Object(),
            std::string(HintsTexts::kHint), kLabelSize, ink, TextAlign::Left);

    SceneObject& price = AddRect(plate, "Price", {1, 0}, {1, 1}, {-kPriceWidth, 0}, {-20, 0}).Object();
    SceneObject& coin =
        AddFixed(price, "Coin", {0, 0.5f}, {0, 0}, {kCoinSize, kCoinSize}, {0, 0.5f}).Object();
    AddIcon(coin, sprites, "icon_coin", static_cast<int>(kCoinSize), colors.currency.ToColor());
    UiText& amount = AddLabel(AddRect(price, "Amount", {0, 0}, {1, 1}, {kCoinSize + 10, 0}, {0, 0}).Object(),
                              "", kPriceSize, ink, TextAlign::Left);

    auto& button = root.AddComponent<HintsButton>();
    button.ctaTarget = &rim;
    button.breathTarget = bulb.GetComponent<RectTransform>();
    button.hintPrice = &amount;
    button.hintPriceGO = &price;
    button.activeGO = &active;
    root.SetActive(true);
    return button;
}

}  // namespace

HintsButton& AddHintsButton(SceneObject& parent, const UiSprites& sprites, const UIColorConfig* config) {
    return BuildHintsButton(parent, sprites, config, kWidth, true);
}

HintsButton& AddHudHintsButton(SceneObject& band, const UiSprites& sprites, bool rightToLeft) {
    HintsButton& button = BuildHintsButton(band, sprites, nullptr, kCompactWidth, false);
    RectTransform& rect = *button.Object().GetComponent<RectTransform>();
    rect.SetAnchors({1, 0.5f}, {1, 0.5f});
    rect.SetPivot({1, 0.5f});
    rect.SetAnchoredPosition({-GameplayHudLayout::kMargin, 0});
    if (rightToLeft) {
        MirrorRect(rect);
        MirrorHorizontally(button.Object());
    }
    return button;
}

}  // namespace vora
