#include "progression/screens/level_packs_screen.hpp"

#include <string>

#include "engine/runtime/scene_manager.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/canvas_group.hpp"
#include "engine/scene/rect_mask.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scroll_view.hpp"
#include "engine/scene/ui_image.hpp"
#include "engine/scene/ui_text.hpp"
#include "progression/screens/close_level_pack_button.hpp"
#include "progression/screens/level_button.hpp"
#include "progression/screens/level_button_factory.hpp"
#include "progression/screens/level_button_stars.hpp"
#include "progression/screens/level_pack_button.hpp"
#include "progression/screens/level_pack_button_factory.hpp"
#include "progression/screens/level_pack_info_view.hpp"
#include "progression/screens/level_pack_medal.hpp"
#include "progression/screens/level_pack_number.hpp"
#include "progression/screens/level_pack_stars.hpp"
#include "progression/screens/level_pack_view.hpp"
#include "progression/screens/level_packs_view.hpp"
#include "ui/back/back_handler.hpp"
#include "ui/kit/panel_palette.hpp"
#include "ui/kit/ui_images.hpp"
#include "ui/kit/ui_labels.hpp"
#include "ui/kit/ui_rects.hpp"
#include "ui/tabs/main_screens.hpp"
#include "ui/utils/int_counter.hpp"
#include "ui/utils/roman_int.hpp"
#include "ui/windows/sibling_order.hpp"

namespace vora {
namespace {

// Sizes in canvas units of the 1080x1920 reference; about 2.7 units make a point on a phone, so
// every touch target below is well above 44 points.
constexpr float kCardWidth = 1000.0f;
constexpr float kLevelButtonSize = 170.0f;
/// The star slots of a level button: about a third of the button each.
constexpr float kLevelStarSize = 50.0f;
constexpr float kLevelStarSpacing = 52.0f;
/// The ring of the loaded level around its button.
constexpr float kActiveRing = 16.0f;
/// The level list's close button in the card's corner, and the medal under it.
constexpr float kCloseInset = 10.0f;
constexpr float kListMedalSize = 120.0f;
constexpr float kListMedalInset = 82.0f;
constexpr float kListMedalDrop = 72.0f;

constexpr Color kCardText{255, 255, 255, 255};
constexpr Color kDim{0, 0, 0, 110};
constexpr Color kLockedCard{70, 74, 84, 255};
constexpr Color kStarColor{240, 228, 66, 255};
constexpr Color kActiveColor{86, 180, 233, 255};
/// The lit face of the level to play next, and the tick of a won level.
constexpr Color kNextFace{232, 237, 244, 255};
constexpr Color kWonTick{92, 214, 150, 255};
constexpr float kTickSize = 56.0f;

/// Pixel size the pack screens' sprites are rasterised at.
constexpr int kSpritePixels = 128;

Sprite SpriteOf(const UiSprites& sprites, const std::string& name) {
    return sprites.Get(name, kSpritePixels);
}

/// A white text of the card, vertically centred; the views fill it in.
UiText& CardText(SceneObject& object, float size, TextAlign align) {
    return AddLabel(object, "", size, kCardText, align);
}

// Both callers put the text on the object before calling this. Clearing textWhenFull leaves the
// counter no special wording for a full count.
IntCounter& Counter(SceneObject& object) {
    auto& counter = object.AddComponent<IntCounter>();
    counter.textWhenFull.clear();
    return counter;
}

/// The card face: number, title, levels, stars, progress, medal and gift, on a 1000x300 card.
void BuildFace(SceneObject& card, LevelPackInfoView& info, const UiSprites& sprites, bool rightToLeft) {
    // Everything the face draws in kCardText is also pushed to info.inked, so a new white element
    // belongs there too. The star icon has a colour of its own and is handed over apart, with
    // starColor.
    info.disabledColor = kLockedCard;

    SceneObject& numberObject = AddFixed(card, "Number", {0, 0.5f}, {130, 0}, {180, 180}).Object();
    // 200 units around a plate of 180, so a border of 10 shows on each side. It is created before
    // the plate, which covers its middle.
    SceneObject& stroke = AddFixed(numberObject, "Stroke", {0.5f, 0.5f}, {}, {200, 200}).Object();
    AddPanel(stroke, kActiveColor);
    auto& number = numberObject.AddComponent<LevelPackNumber>();
    SceneObject& plate = AddStretched(numberObject, "Plate").Object();
    number.background = &AddPanel(plate, kDim);
    info.numberPlate = number.background;
    SceneObject& numeral = AddStretched(numberObject, "Numeral").Object();
    info.inked.push_back(&CardText(numeral, 80, TextAlign::Center));
    number.romanInt = &numeral.AddComponent<RomanInt>();
    SceneObject& lock = AddFixed(numberObject, "Lock", {0.5f, 0.5f}, {}, {110, 110}).Object();
    info.inked.push_back(&AddImage(lock, SpriteOf(sprites, "icon_lock"), kCardText));
    number.lockGO = &lock;
    number.stroke = &stroke;
    // Starts hidden, so a card carries no stroke until LevelPackNumber::SetActive turns it on.
    stroke.SetActive(false);
    info.levelPackNumber = &number;

    // Runs from x = 260 to 820, as do the levels and stars row and the progress bar below. The
    // medal's left edge is at 830, so widening any of them makes it run under the medal.
    SceneObject& title = AddFixed(card, "Title", {0, 1}, {260, -40}, {560, 90}, {0, 1}).Object();
    // The pack's title key, written by the card's view, shows in the player's language.
    info.title = &AddLocalizedLabel(title, "", 56, kCardText, TextAlign::Left);
    info.inked.push_back(info.title);

    SceneObject& levels = AddFixed(card, "Levels", {0, 0.5f}, {260, -10}, {300, 70}, {0, 0.5f}).Object();
    info.inked.push_back(&CardText(levels, 44, TextAlign::Left));
    info.levelsCounter = &Counter(levels);

    // Starts at x = 580, after the levels counter has ended at 560. Icon and count are children of
    // this object, so LevelPackStars hides both by deactivating it.
    SceneObject& starsObject = AddFixed(card, "Stars", {0, 0.5f}, {580, -10}, {240, 70}, {0, 0.5f}).Object();
    auto& stars = starsObject.AddComponent<LevelPackStars>();
    SceneObject& starIcon = AddFixed(starsObject, "Icon", {0, 0.5f}, {35, 0}, {64, 64}).Object();
    info.starIcon = &AddImage(starIcon, SpriteOf(sprites, "icon_star_filled"), kStarColor);
    info.starColor = kStarColor;
    SceneObject& starCount =
        AddFixed(starsObject, "Count", {0, 0.5f}, {80, 0}, {160, 70}, {0, 0.5f}).Object();
    info.inked.push_back(&CardText(starCount, 44, TextAlign::Left));
    stars.counter = &Counter(starCount);
    info.stars = &stars;

    SceneObject& bar = AddFixed(card, "Progress", {0, 0}, {260, 50}, {560, 24}, {0, 0}).Object();
    info.progressTrack = &AddPanel(bar, kDim);
    // Anchored at the left edge: the view widens it with the pack's progress.
    RectTransform& fillRect = AddRect(bar, "Fill", {0, 0}, {0, 1});
    // With the pivot on the left edge, added width extends to the right only. Both anchors sit at
    // x = 0, so the bar is empty until a width is set.
    fillRect.SetPivot({0, 0.5f});
    SceneObject& fill = fillRect.Object();
    info.inked.push_back(&AddPanel(fill, kCardText));
    info.progressBar = &fillRect;

    SceneObject& medalObject = AddFixed(card, "Medal", {1, 0.5f}, {-100, 0}, {140, 140}).Object();
    auto& medal = medalObject.AddComponent<LevelPackMedal>();
    medal.silver = SpriteOf(sprites, "medal_silver");
    medal.gold = SpriteOf(sprites, "medal_gold");
    medal.container = &AddImage(medalObject, medal.gold, Color::White());
    info.medal = &medal;

    // Shares its centre with the medal, so the two would overlap if both were visible.
    SceneObject& gift = AddFixed(card, "Gift", {1, 0.5f}, {-100, 0}, {110, 110}).Object();
    info.inked.push_back(&AddImage(gift, SpriteOf(sprites, "icon_gift"), kCardText));
    info.gift = &gift;

    // A right-to-left reader finds the number on the right, the title beside it and the gift on the left.
    info.rightToLeft = rightToLeft;
    // Comes last, once all parts of the face exist; a part added to the card after this call would
    // keep its left-to-right place.
    if (rightToLeft) MirrorHorizontally(card);
}

// Builds one pack card, complete with face and button, and activates it only at the end. The face
// fills in the LevelPackInfoView that was added before it.
LevelPackButton& BuildCard(SceneObject& parent, const UiSprites& sprites, bool rightToLeft) {
    SceneObject& card =
        AddFixed(parent, "PackCard", {0.5f, 0.5f}, {}, {kCardWidth, LevelPacksView::kCardHeight}).Object();
    // Authoring fields are set while inactive, so views register complete.
    card.SetActive(false);
    auto& info = card.AddComponent<LevelPackInfoView>();
    info.background = &AddPanel(card, Color::White(), true);
    card.AddComponent<CanvasGroup>();
    BuildFace(card, info, sprites, rightToLeft);
    auto& button = card.AddComponent<LevelPackButton>();
    button.animationStrength = 0.05f;
    card.SetActive(true);
    return button;
}

LevelButton& BuildLevelButton(SceneObject& parent, const UiSprites& sprites, bool rightToLeft) {
    SceneObject& object =
        AddFixed(parent, "LevelButton", {0.5f, 0.5f}, {}, {kLevelButtonSize, kLevelButtonSize}).Object();
    object.SetActive(false);
    AddPanel(object, kDim, true);
    object.AddComponent<CanvasGroup>();
    auto& button = object.AddComponent<LevelButton>();

    SceneObject& active = AddFixed(object, "Active", {0.5f, 0.5f}, {},
                                   {kLevelButtonSize + 2 * kActiveRing, kLevelButtonSize + 2 * kActiveRing})
                              .Object();
    AddPanel(active, kActiveColor);
    SceneObject& normal = AddRect(object, "Normal", {0, 0}, {1, 1}, {6, 6}, {-6, -6}).Object();
    UiImage& face = AddPanel(normal, PanelPalette::Game().sheet);
    SceneObject& lock = AddFixed(object, "Lock", {0.5f, 0.5f}, {}, {80, 80}).Object();
    AddImage(lock, SpriteOf(sprites, "icon_lock"), kCardText);
    SceneObject& number = AddFixed(normal, "Number", {0.5f, 0.5f}, {0, 22}, {kLevelButtonSize, 80}).Object();
    SceneObject& starsObject =
        AddFixed(normal, "Stars", {0.5f, 0.5f}, {0, -42}, {3 * kLevelStarSpacing, kLevelStarSize}).Object();
    auto& stars = starsObject.AddComponent<LevelButtonStars>();
    stars.earnedSprite = SpriteOf(sprites, "icon_star_filled");
    stars.unearnedSprite = SpriteOf(sprites, "icon_star_empty");
    stars.earnedColor = kStarColor;
    stars.unearnedColor = kCardText.WithAlpha(170);
    stars.slotSpacing = kLevelStarSpacing;
    for (int i = 0; i < 3; ++i) {
        SceneObject& slot = AddFixed(starsObject, "Star" + std::to_string(i + 1), {0.5f, 0.5f}, {},
                                     {kLevelStarSize, kLevelStarSize})
                                .Object();
        stars.slots.push_back(&AddImage(slot, stars.unearnedSprite, stars.unearnedColor));
    }

    // A won level's tick in the corner where the reader's eye ends, clear of the number and the stars.
    RectTransform& wonRect = AddFixed(normal, "Won", {1, 1}, {-4, -4}, {kTickSize, kTickSize}, {1, 1});
    if (rightToLeft) MirrorRect(wonRect);
    SceneObject& won = wonRect.Object();
    AddImage(won, SpriteOf(sprites, "icon_tick"), kWonTick);
    won.SetActive(false);

    button.number = &CardText(number, 60, TextAlign::Center);
    button.face = &face;
    button.faceColor = face.color;
    button.nextFaceColor = kNextFace;
    button.numberColor = InkOn(face.color);
    button.nextNumberColor = InkOn(kNextFace);
    button.unearnedStarColor = stars.unearnedColor;
    button.nextUnearnedStarColor = InkOn(kNextFace);
    button.wonGO = &won;
    button.normalGO = &normal;
    button.lockGO = &lock;
    button.activeGO = &active;
    button.stars = &stars;
    object.SetActive(true);
    return button;
}

LevelPackView& BuildLevelList(SceneObject& parent, LevelButtonFactory& factory, const UiSprites& sprites,
                              bool rightToLeft) {
    // The content rectangle is already the space between the bars; the panel fills its height and
    // so covers the pack list behind it.
    SceneObject& panel =
        AddRect(parent, "LevelPack", {0.5f, 0}, {0.5f, 1}, {-kCardWidth / 2, 0}, {kCardWidth / 2, 0})
            .Object();
    panel.SetActive(false);
    panel.AddComponent<CanvasGroup>();
    AddPanel(panel, PanelPalette::Game().sheet, true);

    // The panel repeats the pack's card along its top.
    SceneObject& face =
        AddFixed(panel, "Card", {0.5f, 1}, {}, {kCardWidth, LevelPacksView::kCardHeight}, {0.5f, 1}).Object();
    auto& info = panel.AddComponent<LevelPackInfoView>();
    info.background = &AddPanel(face, Color::White());
    BuildFace(face, info, sprites, rightToLeft);
    // The list's own gift follows the last level instead.
    info.gift->SetActive(false);
    info.gift = nullptr;
    auto& view = panel.AddComponent<LevelPackView>();
    view.rightToLeft = rightToLeft;

    // The medal steps down and in so that the close button has the corner of the card to itself.
    if (auto* medalRect = info.medal->Object().GetComponent<RectTransform>()) {
        medalRect->SetSizeDelta({kListMedalSize, kListMedalSize});
        medalRect->SetAnchoredPosition({-kListMedalInset, -kListMedalDrop});
    }
    // In the corner away from the pack's number, inside the card.
    RectTransform& closeRect = AddFixed(panel, "Close", {1, 1}, {-kCloseInset, -kCloseInset},
                                        {kMinTouchSize, kMinTouchSize}, {1, 1});
    if (rightToLeft) MirrorRect(closeRect);
    SceneObject& close = closeRect.Object();
    info.inked.push_back(&AddImage(close, SpriteOf(sprites, "icon_close"), kCardText, true));
    close.AddComponent<CloseLevelPackButton>();
    // Back closes the open list, as the button does.
    close.AddComponent<BackHandler>();

    SceneObject& viewport =
        AddRect(panel, "Levels", {0, 0}, {1, 1}, {0, 40}, {0, -LevelPacksView::kCardHeight - 30}).Object();
    AddPanel(viewport, Color::Transparent(), true);
    viewport.AddComponent<RectMask>();
    auto& scroll = viewport.AddComponent<ScrollView>();
    RectTransform& contentRect = AddFixed(viewport, "Content", {0.5f, 1}, {}, {kCardWidth, 0}, {0.5f, 1});
    SceneObject& content = contentRect.Object();
    scroll.content = &contentRect;

    SceneObject& gift = AddFixed(content, "Gift", {0.5f, 1}, {}, {130, 130}).Object();
    AddImage(gift, SpriteOf(sprites, "icon_gift"), kCardText);

    view.levelButtonsContainer = &contentRect;
    view.scrollRect = &scroll;
    view.gift = &gift;
    view.factory = &factory;
    panel.SetActive(true);
    return view;
}

}  // namespace

LevelPacksScreen BuildLevelPacksScreen(SceneObject& parent, const UiSprites& sprites, bool rightToLeft) {
    LevelPacksScreen screen;
    SceneObject& root = AddStretched(parent, "LevelPacksScreen").Object();
    screen.root = &root;

    // Factories first: they are injected before the views that take instances from them.
    SceneObject& cards = AddStretched(root, "PackCardFactory").Object();
    screen.cardFactory = &cards.AddComponent<LevelPackButtonFactory>(
        [sprites, rightToLeft](SceneObject& at) -> LevelPackButton& {
            return BuildCard(at, sprites, rightToLeft);
        });
    SceneObject& levels = AddStretched(root, "LevelButtonFactory").Object();
    screen.levelButtonFactory = &levels.AddComponent<LevelButtonFactory>(
        [sprites, rightToLeft](SceneObject& at) -> LevelButton& {
            return BuildLevelButton(at, sprites, rightToLeft);
        },
        true);

    // The screen's content lies between the top and the bottom bar: the list fills all of it.
    SceneObject& list = AddStretched(root, "PackList").Object();
    list.SetActive(false);
    AddPanel(list, Color::Transparent(), true);
    list.AddComponent<RectMask>();
    auto& scroll = list.AddComponent<ScrollView>();
    RectTransform& contentRect = AddFixed(list, "Content", {0.5f, 1}, {}, {kCardWidth, 0}, {0.5f, 1});
    scroll.content = &contentRect;
    auto& packs = list.AddComponent<LevelPacksView>();
    packs.container = &contentRect;
    packs.scrollRect = &scroll;
    packs.factory = screen.cardFactory;
    list.SetActive(true);
    screen.packList = &packs;

    screen.levelList = &BuildLevelList(root, *screen.levelButtonFactory, sprites, rightToLeft);
    return screen;
}

SceneObject& AddLevelPacksHeader(const LevelPacksScreen& screen, float height) {
    SceneObject& list = screen.packList->Object();
    if (auto* rect = list.GetComponent<RectTransform>()) rect->SetOffsets({0, 0}, {0, -height});
    SceneObject& header = AddTopBand(*screen.root, "Header", 0, height).Object();
    // Under the level list, which covers the whole content when it opens.
    SetSiblingIndex(header, SiblingIndex(list).value_or(0) + 1);
    return header;
}

}  // namespace vora
