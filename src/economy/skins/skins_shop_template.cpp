/*
 * Assembles the skins tab's scene objects in code and returns the list view. BuildSkinsShopScreen
 * creates two factories whose lambdas hold what later building needs: the category factory calls
 * BuildCategory, which gives each category a pointer to the button factory, and the button factory
 * calls BuildButton. Buttons and categories are therefore made on request, after this call has set
 * up the list. Objects carrying views stay inactive while their components and pointers are set,
 * because switching them on lets their mediators use those pointers.
 */
#include "economy/skins/skins_shop_template.hpp"

#include <string>
#include <utility>

#include "economy/skins/skins_shop_views.hpp"
#include "economy/skins/skins_texts.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/canvas_group.hpp"
#include "engine/scene/rect_mask.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scroll_view.hpp"
#include "engine/scene/ui_image.hpp"
#include "engine/scene/ui_text.hpp"
#include "gameplay/views/color_config.hpp"
#include "ui/kit/panel_palette.hpp"
#include "ui/kit/ui_images.hpp"
#include "ui/kit/ui_labels.hpp"
#include "ui/kit/ui_rects.hpp"
#include "ui/utils/ui_color.hpp"

namespace vora {
namespace {

using V = SkinsCategoryView;

// Canvas units of the 1080-wide reference: the preview fills the button's top, the price band its
// bottom; every button is far above the 132-unit touch target.
constexpr float kRim = 10.0f;
// The plate is 280 units wide (button width 300 less kRim on both sides), so a centred preview of
// 260 leaves 10 units free at either side.
constexpr float kPreviewSize = 260.0f;
constexpr float kBandHeight = 110.0f;
constexpr float kCoinSize = 60.0f;
constexpr float kPriceSize = 50.0f;
constexpr float kFreeSize = 44.0f;
constexpr float kLockSize = 52.0f;
constexpr float kSwitchWidth = 150.0f;
constexpr float kSwitchHeight = 70.0f;
constexpr float kKnobSize = 54.0f;
constexpr int kPreviewPixels = 96;
constexpr Color kActiveRing{86, 180, 233, 255};

// Searches the names in order and returns the first match, or null when there is no container or
// no such name. The pointer leads into the container, so it is good only while the container lives
// and its list is unchanged.
const ColorConfig* LookOf(const ColorConfigContainer* colors, const std::string& id) {
    if (!colors) return nullptr;
    for (const ColorConfig& config : colors->colorConfigs)
        if (config.name == id) return &config;
    return nullptr;
}

/// A colour skin's preview: its board with four sources in its first four colours, each with its
/// colour's symbol when the skin has symbols.
void DrawColourPreview(SceneObject& at, const ColorConfig& look, const UiSprites& sprites) {
    AddPanel(at, look.backgroundColor);
    constexpr float kCell = kPreviewSize / 2.0f;
    for (int i = 0; i < 4; ++i) {
        // Cells run left to right, then top to bottom, with y growing upwards. With kCell at 130,
        // i = 0 lands at (-65, 65), i = 1 at (65, 65), i = 2 at (-65, -65) and i = 3 at (65, -65).
        const float x = (i % 2 == 0 ? -0.5f : 0.5f) * kCell;
        const float y = (i / 2 == 0 ? 0.5f : -0.5f) * kCell;
        SceneObject& cell =
            AddFixed(at, "Colour" + std::to_string(i + 1), {0.5f, 0.5f}, {x, y}, {kCell, kCell}).Object();
        AddImage(cell, sprites.Get("tile_background", kPreviewPixels),
                 MixOpaque(look.backgroundColor, Color::White(), 0.08f));
        SceneObject& disc = AddFixed(cell, "Disc", {0.5f, 0.5f}, {}, {kCell * 0.8f, kCell * 0.8f}).Object();
        // Colours and symbols are asked for by the same number, starting at 1, hence i + 1 in both
        // calls; the disc and its symbol stay a pair.
        AddImage(disc, sprites.Get("source_background", kPreviewPixels), look.OnColor(i + 1));
        const std::string symbol = look.Symbol(i + 1);
        // A colour without a symbol keeps its plain disc, and the loop goes on to the next cell.
        if (symbol.empty()) continue;
        SceneObject& shape =
            AddFixed(cell, "Symbol", {0.5f, 0.5f}, {}, {kCell * 0.36f, kCell * 0.36f}).Object();
        AddImage(shape, sprites.Get(symbol, kPreviewPixels), Color::White());
    }
}

// Builds one complete button, still inactive, and returns its component. The tree is made first
// and the component last, so that its fields can point at finished parts.
SkinShopItemButton& BuildButton(SceneObject& parent, const UiSprites& sprites,
                                std::shared_ptr<const ColorConfigContainer> colors, bool rightToLeft,
                                const SkinButtonDecorator& decorate) {
    const UIColorConfig& palette = UIColor::SharedPalette();
    const PanelPalette& shades = PanelPalette::Game();
    // Built inactive: the category places it, then switches it on, and it registers complete.
    SceneObject& root =
        AddFixed(parent, "SkinButton", {0.5f, 1}, {}, {V::kButtonWidth, V::kButtonHeight}, {0.5f, 1})
            .Object();
    root.SetActive(false);
    root.AddComponent<CanvasGroup>();
    // Invisible, but the whole button takes the touch.
    AddPanel(root, Color::Transparent(), true);
    // The ring fills the whole button, while the plate added after it is inset by kRim on every
    // side. What shows of the ring is a border 10 units wide.
    SceneObject& ring = AddStretched(root, "Active").Object();
    AddPanel(ring, kActiveRing);
    SceneObject& plateObject = AddRect(root, "Plate", {0, 0}, {1, 1}, {kRim, kRim}, {-kRim, -kRim}).Object();
    UiImage& plate = AddPanel(plateObject, shades.raised);

    SceneObject& preview =
        AddFixed(plateObject, "Preview", {0.5f, 1}, {0, -14}, {kPreviewSize, kPreviewSize}, {0.5f, 1})
            .Object();
    SceneObject& look = AddStretched(preview, "Look").Object();

    // The band under the preview: a lock and the price (or "free") while the skin is not owned.
    SceneObject& band = AddRect(plateObject, "Band", {0, 0}, {1, 0}, {0, 0}, {0, kBandHeight}).Object();
    // The ink is chosen against the plate's colour; the lock, the amount and the "free" text share
    // it, so a change of plate colour carries over to all three.
    const Color ink = InkOn(shades.raised);
    RectTransform& lockRect = AddFixed(band, "Lock", {0, 0.5f}, {18, 0}, {kLockSize, kLockSize}, {0, 0.5f});
    if (rightToLeft) MirrorRect(lockRect);
    SceneObject& lock = lockRect.Object();
    AddIcon(lock, sprites, "icon_lock", static_cast<int>(kLockSize), ink);
    // The price starts where the lock ends: 18 + 52 = 70 units from the band's edge. For
    // right-to-left readers both rects are mirrored, which keeps them side by side.
    RectTransform& priceRect = AddRect(band, "Price", {0, 0}, {1, 1}, {18 + kLockSize, 0}, {0, 0});
    if (rightToLeft) MirrorRect(priceRect);
    SceneObject& price = priceRect.Object();
    SceneObject& coin =
        AddFixed(price, "Coin", {0, 0.5f}, {24, 0}, {kCoinSize, kCoinSize}, {0, 0.5f}).Object();
    AddIcon(coin, sprites, "icon_coin", static_cast<int>(kCoinSize), palette.currency.ToColor());
    // Inside the price, the amount likewise starts at the coin's far edge, 24 + 60 = 84 units in,
    // and is centred in what remains.
    SceneObject& amount = AddRect(price, "Amount", {0, 0}, {1, 1}, {24 + kCoinSize, 0}, {-12, 0}).Object();
    UiText& priceText = AddLabel(amount, "0", kPriceSize, ink, TextAlign::Center);
    if (rightToLeft) MirrorHorizontally(price);
    // A skin that costs nothing is not locked away: its "free" takes the whole band.
    SceneObject& free = AddRect(band, "Free", {0, 0}, {1, 1}, {12, 0}, {-12, 0}).Object();
    AddLocalizedLabel(free, std::string(skins_keys::kFree), kFreeSize, ink, TextAlign::Center);

    // The switch says which owned skin is active; the press belongs to the whole button.
    SceneObject& switchObject =
        AddFixed(band, "Switch", {0.5f, 0.5f}, {}, {kSwitchWidth, kSwitchHeight}).Object();
    switchObject.SetActive(false);
    const Color offColor = MixOpaque(shades.raised, Color::White(), 0.25f);
    UiImage& track = AddPanel(switchObject, offColor);
    // Distance of the knob's centre from the track's centre: (150 - 54) / 2 - 8 = 40. The knob's
    // edge then reaches 67 of the track's 75 units, leaving 8, the same margin as above and below
    // it ((70 - 54) / 2).
    const float travel = (kSwitchWidth - kKnobSize) / 2.0f - 8.0f;
    RectTransform& knob = AddRect(switchObject, "Knob", {0.5f, 0.5f}, {0.5f, 0.5f},
                                  {-kKnobSize / 2, -kKnobSize / 2}, {kKnobSize / 2, kKnobSize / 2});
    // The knob starts on the off side, matching the off colour of the track: at -40 for
    // left-to-right readers and at +40 for right-to-left ones.
    knob.SetAnchoredPosition({rightToLeft ? travel : -travel, 0});
    AddPanel(knob.Object(), Color::White());
    auto& toggle = switchObject.AddComponent<VoraToggle>();
    toggle.background = &track;
    toggle.button = &knob;
    toggle.activeColor = palette.cta1Color.ToColor();
    toggle.inactiveColor = offColor;
    switchObject.SetActive(true);

    // These fields are plain pointers into the button's own tree and own nothing. Show tests each
    // part it uses for null, so a button built without some of them still works.
    auto& button = root.AddComponent<SkinShopItemButton>();
    button.animationStrength = 0.05f;
    button.skinBackground = &plate;
    button.preview = &look;
    button.priceGO = &price;
    button.priceText = &priceText;
    button.freeGO = &free;
    button.lockGO = &lock;
    button.activeGO = &ring;
    button.activeToggle = &toggle;
    // The painter runs later, from Show, when this function has long returned. It therefore holds
    // its own copy of the sprites and a share in the colour configurations instead of references
    // to the parameters.
    button.drawPreview = [sprites, colors = std::move(colors)](SceneObject& at, const SkinShopItem& item,
                                                               int categoryIndex) {
        // An image named by the item wins over a drawn preview, in category 0 as well. Without an
        // image, an unknown colour id or another category ends at the plain plate.
        if (!item.image.empty()) {
            AddImage(at, sprites.Get(item.image, static_cast<int>(kPreviewSize)), Color::White());
            return;
        }
        // Category 0 names colour configurations: the preview is drawn from the skin's colours.
        const ColorConfig* look = categoryIndex == 0 ? LookOf(colors.get(), item.id) : nullptr;
        if (look)
            DrawColourPreview(at, *look, sprites);
        else
            AddPanel(at, PanelPalette::Game().sheet);
    };
    // Starts as a skin not owned; the mediator shows the skin's state.
    ring.SetActive(false);
    free.SetActive(false);
    switchObject.SetActive(false);
    // Comes last, so the decorator finds the fields set and the starting state applied while the
    // root is still inactive. An empty std::function must not be called, hence the test.
    if (decorate) decorate(root, button);
    return button;
}

// Builds an empty category, left inactive for SetCategories to place and switch on. The view keeps
// a pointer to `buttons`, so that factory must outlive it.
SkinsCategoryView& BuildCategory(SceneObject& parent, SkinShopItemButtonFactory& buttons, bool rightToLeft) {
    SceneObject& root = AddStretched(parent, "SkinsCategory").Object();
    root.SetActive(false);
    SceneObject& title = AddRect(root, "Title", {0, 1}, {1, 1}, {60, -V::kTitleHeight}, {-60, 0}).Object();
    // The heading gets its text key from SkinsCategoryMediator when the category registers.
    UiText& heading =
        AddLocalizedLabel(title, "", 60, UIColor::SharedPalette().normalColor.ToColor(), TextAlign::Left);
    RectTransform& grid = AddRect(root, "Skins", {0, 0}, {1, 1}, {0, 0}, {0, -V::kTitleHeight});
    auto& view = root.AddComponent<SkinsCategoryView>();
    view.container = &grid;
    view.title = &heading;
    view.buttonFactory = &buttons;
    view.rightToLeft = rightToLeft;
    return view;
}

}  // namespace

SkinsShopView& BuildSkinsShopScreen(SceneObject& parent, const UiSprites& sprites,
                                    std::shared_ptr<const ColorConfigContainer> colors, bool rightToLeft,
                                    SkinButtonDecorator decorate) {
    SceneObject& root = AddStretched(parent, "SkinsShopScreen").Object();
    // Factories first: they exist before the views that take instances from them.
    SceneObject& buttonsObject = AddStretched(root, "SkinButtonFactory").Object();
    buttonsObject.SetActive(false);
    auto& buttons = buttonsObject.AddComponent<SkinShopItemButtonFactory>(
        [sprites, colors = std::move(colors), rightToLeft,
         decorate = std::move(decorate)](SceneObject& at) -> SkinShopItemButton& {
            return BuildButton(at, sprites, colors, rightToLeft, decorate);
        });
    SceneObject& categoriesObject = AddStretched(root, "SkinsCategoryFactory").Object();
    categoriesObject.SetActive(false);
    // `buttons` refers to a component in the scene, not to a local object, so the lambda may keep
    // the reference after this function returns, as long as that factory exists.
    auto& categories = categoriesObject.AddComponent<SkinsCategoryFactory>(
        [&buttons, rightToLeft](SceneObject& at) -> SkinsCategoryView& {
            return BuildCategory(at, buttons, rightToLeft);
        });

    SceneObject& list = AddStretched(root, "SkinsList").Object();
    list.SetActive(false);
    // The transparent panel takes touches over the whole list, including the gaps between buttons.
    AddPanel(list, Color::Transparent(), true);
    list.AddComponent<RectMask>();
    auto& scroll = list.AddComponent<ScrollView>();
    // The content starts with no height, fixed to the list's top edge. Its pivot is at the top
    // too, so when SetCategories sets the height it grows downwards and the first category stays
    // at the top.
    RectTransform& content = AddRect(list, "Content", {0, 1}, {1, 1}, {0, 0}, {0, 0});
    content.SetPivot({0.5f, 1});
    scroll.content = &content;
    auto& view = list.AddComponent<SkinsShopView>();
    view.container = &content;
    view.scrollRect = &scroll;
    view.categoryFactory = &categories;
    // The order matters: the list comes last because its mediator takes categories from one
    // factory on registering, and those categories take buttons from the other.
    buttonsObject.SetActive(true);
    categoriesObject.SetActive(true);
    list.SetActive(true);
    return view;
}

}  // namespace vora
