/*
 * Builds the not-enough-currency window in code. The returned template holds a callback that sizes
 * the root, adds the panel, title, coin, body text, shop button and close button, mirrors the
 * result for right-to-left readers and finally attaches the NoCurrencyWindow component. Presses on
 * the shop button are handled by its mediator, not here.
 */
#include "economy/currency/no_currency_window_template.hpp"

#include "economy/currency/no_currency_texts.hpp"
#include "economy/currency/no_currency_window.hpp"
#include "engine/scene/canvas_group.hpp"
#include "engine/scene/rect_transform.hpp"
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
constexpr float kWidth = 880;
constexpr float kHeight = 760;
constexpr float kCoinSize = 150;
constexpr float kButtonWidth = 520;
constexpr float kButtonHeight = 160;

}  // namespace

// The callback keeps `config` as a plain pointer and reads it when a window is built, so the
// palette must live as long as the template can still build one.
WindowTemplate MakeNoCurrencyWindowTemplate(UiSprites sprites, const UIColorConfig* config,
                                            bool rightToLeft) {
    return WindowTemplate::Of<NoCurrencyWindow>([sprites, config,
                                                 rightToLeft](SceneObject& root) -> NoCurrencyWindow& {
        const UIColorConfig& colors = config ? *config : UIColor::SharedPalette();
        const Color text = colors.normalColor.ToColor();
        const Color coin = colors.currency.ToColor();
        root.GetComponent<RectTransform>()->SetSizeDelta({kWidth, kHeight});
        root.AddComponent<CanvasGroup>();
        // The panel catches touches so that nothing below the window reacts to them.
        AddPanel(root, PanelPalette::Game().window, true);

        // Room for two lines above the coin where a language needs them.
        WindowTitleLook title;
        // The title takes the band from 45 to 45 + 130 = 175 units below the top edge.
        title.top = 45;
        title.height = 130;
        title.fontSize = 60;
        AddWindowTitle(root, NoCurrencyTexts::kTitle, title, colors.cta1Color.ToColor());
        SceneObject& coinObject =
            AddFixed(root, "Coin", {0.5f, 1}, {0, -250}, {kCoinSize, kCoinSize}).Object();
        AddIcon(coinObject, sprites, "icon_coin", static_cast<int>(kCoinSize), coin);
        // Two lines where a language needs them.
        AddLocalizedLabel(AddTopBand(root, "Body", 350, 100, 60).Object(), NoCurrencyTexts::kBody, 44, text)
            .wrap = true;

        // Anchored at the bottom centre, the button reaches from 70 to 70 + 160 = 230 units above
        // the window's lower edge.
        SceneObject& shop =
            AddFixed(root, "Shop", {0.5f, 0}, {0, 70}, {kButtonWidth, kButtonHeight}, {0.5f, 0}).Object();
        shop.AddComponent<CanvasGroup>();
        AddPanel(shop, colors.cta1Color.ToColor(), true);
        SceneObject& shopIcon = AddFixed(shop, "Icon", {0, 0.5f}, {40, 0}, {90, 90}, {0, 0.5f}).Object();
        // Dark on the bright call-to-action colour, for contrast.
        const Color onButton = PanelPalette::Game().window.WithAlpha(255);
        AddIcon(shopIcon, sprites, "icon_tab_shop", 90, onButton);
        // The text starts at 140 to clear the icon, which ends at 40 + 90 = 130, and stops 30
        // short of the right edge, leaving 520 - 140 - 30 = 350 units for the label.
        AddLocalizedLabel(AddRect(shop, "Text", {0, 0}, {1, 1}, {140, 0}, {-30, 0}).Object(),
                          NoCurrencyTexts::kShop, 56, onButton);
        shop.AddComponent<NoCurrencyShopButton>();

        AddCloseButton(root, sprites, text);

        // Runs after the parts are in place; one added below this line would keep its
        // left-to-right position.
        if (rightToLeft) MirrorWindow(root);
        return root.AddComponent<NoCurrencyWindow>();
    });
}

}  // namespace vora
