#include "economy/marketplace/marketplace_template.hpp"

#include <string>

#include "economy/marketplace/marketplace_texts.hpp"
#include "economy/marketplace/shop_item_buttons.hpp"
#include "economy/notifications/notification_template.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/canvas_group.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/ui_image.hpp"
#include "engine/scene/ui_text.hpp"
#include "ui/cross_promo/cross_promo_template.hpp"
#include "ui/kit/panel_palette.hpp"
#include "ui/kit/ui_images.hpp"
#include "ui/kit/ui_labels.hpp"
#include "ui/kit/ui_rects.hpp"
#include "ui/utils/ui_color.hpp"

namespace vora {
namespace {

constexpr float kPlateWidth = 320.0f;
constexpr float kPlateHeight = 200.0f;
constexpr float kPlateMargin = 40.0f;
constexpr float kTitleSize = 52.0f;
constexpr float kAmountSize = 56.0f;
constexpr float kLabelSize = 60.0f;
constexpr float kTimeSize = 48.0f;
constexpr float kCoinSize = 72.0f;
constexpr float kIconSize = 140.0f;

struct Card {
    SceneObject* root = nullptr;
    SceneObject* body = nullptr;
    UiImage* plate = nullptr;
    UiText* time = nullptr;
};

/// A card: its panel, its title in the left part and the button plate at the right, with the
/// countdown text on the plate (hidden until the mediator shows it).
Card BuildCard(SceneObject& parent, const char* name, int row, std::string_view titleKey, Color plateColor,
               Color disabledColor) {
    const PanelPalette& shades = PanelPalette::Game();
    const float top = -kShopCardGap - row * (kShopCardHeight + kShopCardGap);
    Card card;
    // Built inactive: the button reads its authored fields when it is created.
    card.root =
        &AddFixed(parent, name, {0.5f, 1}, {0, top}, {kShopCardWidth, kShopCardHeight}, {0.5f, 1}).Object();
    card.root->SetActive(false);
    card.root->AddComponent<CanvasGroup>();
    AddPanel(*card.root, shades.raised, true);
    const float textRight = -(kPlateWidth + 2 * kPlateMargin);
    SceneObject& title =
        AddRect(*card.root, "Title", {0, 0.45f}, {1, 1}, {kPlateMargin, 0}, {textRight, -16}).Object();
    // A long title takes a second line rather than running under the plate.
    AddLocalizedLabel(title, std::string(titleKey), kTitleSize, InkOn(shades.raised), TextAlign::Left).wrap =
        true;
    card.body = &AddRect(*card.root, "Body", {0, 0}, {1, 0.5f}, {kPlateMargin, 20}, {textRight, 0}).Object();
    SceneObject& plate =
        AddFixed(*card.root, "Plate", {1, 0.5f}, {-kPlateMargin, 0}, {kPlateWidth, kPlateHeight}, {1, 0.5f})
            .Object();
    card.plate = &AddPanel(plate, plateColor);
    SceneObject& time = AddRect(plate, "Time", {0, 0}, {1, 1}, {12, 0}, {-12, 0}).Object();
    // The countdown shows while the plate has its disabled colour.
    card.time = &AddLabel(time, "", kTimeSize, InkOn(disabledColor), TextAlign::Center);
    time.SetActive(false);
    return card;
}

}  // namespace

MarketplaceScreen BuildMarketplaceScreen(SceneObject& parent, const UiSprites& sprites, bool rightToLeft) {
    const UIColorConfig& palette = UIColor::SharedPalette();
    const PanelPalette& shades = PanelPalette::Game();
    const Color disabled = shades.panel;
    MarketplaceScreen screen;
    SceneObject& root = AddStretched(parent, "MarketplaceScreen").Object();
    screen.root = &root;

    // Free currency: the amount beside a coin under the title, a gift on the plate.
    const Color freePlate = palette.cta2Color.ToColor();
    Card free = BuildCard(root, "FreeReward", 0, marketplace_keys::kFreeReward, freePlate, disabled);
    SceneObject& coin =
        AddFixed(*free.body, "Coin", {0, 0.5f}, {0, 0}, {kCoinSize, kCoinSize}, {0, 0.5f}).Object();
    AddIcon(coin, sprites, "icon_coin", static_cast<int>(kCoinSize), palette.currency.ToColor());
    SceneObject& amount = AddRect(*free.body, "Amount", {0, 0}, {1, 1}, {kCoinSize + 20, 0}, {0, 0}).Object();
    UiText& amountText = AddLabel(amount, "x0", kAmountSize, InkOn(shades.raised), TextAlign::Left);
    SceneObject& gift =
        AddFixed(free.plate->Object(), "Icon", {0.5f, 0.5f}, {0, 0}, {kIconSize, kIconSize}).Object();
    UiImage& giftIcon = AddIcon(gift, sprites, "icon_gift", static_cast<int>(kIconSize), InkOn(freePlate));
    auto& freeButton = free.root->AddComponent<RewardedShopItemButton>();
    freeButton.animationStrength = 0.05f;
    freeButton.currencyAmount = &amountText;
    freeButton.timeCounter = free.time;
    freeButton.buttonIcon = &giftIcon;
    freeButton.background = free.plate;
    freeButton.disabledColor = disabled;
    freeButton.isTimeLimited = true;
    AddUINotification<RewardedCurrencyNotification>(*free.root, {1, 1}, false);  // mirrored with the card

    // The daily spin: its label on the plate while the spin is ready.
    const Color spinPlate = palette.cta1Color.ToColor();
    Card daily = BuildCard(root, "DailySpin", 1, marketplace_keys::kDailySpin, spinPlate, disabled);
    SceneObject& label = AddRect(daily.plate->Object(), "Label", {0, 0}, {1, 1}, {12, 0}, {-12, 0}).Object();
    AddLocalizedLabel(label, std::string(marketplace_keys::kSpin), kLabelSize, InkOn(spinPlate),
                      TextAlign::Center);
    auto& dailyButton = daily.root->AddComponent<DailyShopItemButton>();
    dailyButton.animationStrength = 0.05f;
    dailyButton.timeCounter = daily.time;
    dailyButton.buttonText = &label;
    dailyButton.background = daily.plate;
    dailyButton.disabledColor = disabled;
    AddUINotification<DailySpinNotification>(*daily.root, {1, 1}, false);  // mirrored with the card

    // Room for one more card under the two offers.
    SceneObject& slot = AddFixed(root, "ShopDailyPuzzleSlot", {0.5f, 1},
                                 {0, -kShopCardGap - 2 * (kShopCardHeight + kShopCardGap)},
                                 {kShopCardWidth, kShopCardHeight}, {0.5f, 1})
                            .Object();
    screen.dailyPuzzleSlot = &slot;
    // A promoted game's banner under the offers, hidden while there is none.
    AddCrossPromoBanner<MarketCrossPromoPlacementView>(
        AddFixed(root, "CrossPromo", {0.5f, 1}, {0, -kShopCardGap - 3 * (kShopCardHeight + kShopCardGap)},
                 {kShopCardWidth, kShopCardWidth / 4}, {0.5f, 1})
            .Object(),
        CrossPromoPlacement::Market);

    if (rightToLeft) {
        MirrorHorizontally(*free.root);
        MirrorHorizontally(*daily.root);
    }
    free.root->SetActive(true);
    daily.root->SetActive(true);
    screen.freeReward = &freeButton;
    screen.dailySpin = &dailyButton;
    return screen;
}

}  // namespace vora
