#include "economy/currency/no_currency_window_template.hpp"

#include "economy/currency/no_currency_texts.hpp"
#include "economy/currency/no_currency_window.hpp"
#include "engine/scene/canvas_group.hpp"
#include "engine/scene/rect_transform.hpp"
#include "ui/kit/panel_palette.hpp"
#include "ui/kit/ui_images.hpp"
#include "ui/kit/ui_labels.hpp"
#include "ui/kit/ui_rects.hpp"
#include "ui/utils/ui_color.hpp"
#include "ui/utils/ui_color_config.hpp"
#include "ui/windows/close_window_button.hpp"

namespace vora {
namespace {

// Authoring values of the layout, in canvas units.
constexpr float kWidth = 880;
constexpr float kHeight = 760;
constexpr float kCoinSize = 150;
constexpr float kButtonWidth = 520;
constexpr float kButtonHeight = 160;
constexpr float kCloseSize = 110;
constexpr float kCloseInset = 20;

}  // namespace

WindowTemplate MakeNoCurrencyWindowTemplate(UiSprites sprites, const UIColorConfig* config) {
    return WindowTemplate::Of<NoCurrencyWindow>([sprites, config](SceneObject& root) -> NoCurrencyWindow& {
        const UIColorConfig& colors = config ? *config : UIColor::SharedPalette();
        const Color text = colors.normalColor.ToColor();
        const Color coin = colors.currency.ToColor();
        root.GetComponent<RectTransform>()->SetSizeDelta({kWidth, kHeight});
        root.AddComponent<CanvasGroup>();
        // The panel catches touches so that nothing below the window reacts to them.
        AddPanel(root, PanelPalette::Game().window, true);

        // The title keeps clear of the close button at the top right, on both sides so that it stays
        // centred.
        AddLocalizedLabel(AddTopBand(root, "Title", 60, 110, kCloseInset + kCloseSize + 10).Object(),
                          NoCurrencyTexts::kTitle, 60, colors.cta1Color.ToColor());
        SceneObject& coinObject =
            AddFixed(root, "Coin", {0.5f, 1}, {0, -250}, {kCoinSize, kCoinSize}).Object();
        AddIcon(coinObject, sprites, "icon_coin", static_cast<int>(kCoinSize), coin);
        // Two lines where a language needs them.
        AddLocalizedLabel(AddTopBand(root, "Body", 350, 100, 60).Object(), NoCurrencyTexts::kBody, 44, text)
            .wrap = true;

        SceneObject& shop =
            AddFixed(root, "Shop", {0.5f, 0}, {0, 70}, {kButtonWidth, kButtonHeight}, {0.5f, 0}).Object();
        shop.AddComponent<CanvasGroup>();
        AddPanel(shop, colors.cta1Color.ToColor(), true);
        SceneObject& shopIcon = AddFixed(shop, "Icon", {0, 0.5f}, {40, 0}, {90, 90}, {0, 0.5f}).Object();
        // Dark on the bright call-to-action colour, for contrast.
        const Color onButton = PanelPalette::Game().window.WithAlpha(255);
        AddIcon(shopIcon, sprites, "icon_tab_shop", 90, onButton);
        AddLocalizedLabel(AddRect(shop, "Text", {0, 0}, {1, 1}, {140, 0}, {-30, 0}).Object(),
                          NoCurrencyTexts::kShop, 56, onButton);
        shop.AddComponent<NoCurrencyShopButton>();

        SceneObject& close =
            AddFixed(root, "Close", {1, 1}, {-kCloseInset, -kCloseInset}, {kCloseSize, kCloseSize}, {1, 1})
                .Object();
        AddIcon(close, sprites, "icon_close", static_cast<int>(kCloseSize), text).raycastTarget = true;
        close.AddComponent<CloseWindowButton>();

        return root.AddComponent<NoCurrencyWindow>();
    });
}

}  // namespace vora
