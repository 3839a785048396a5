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
#include "ui/utils/int_counter.hpp"
#include "ui/utils/roman_int.hpp"

namespace vora {
namespace {

// Sizes in canvas units of the 1080x1920 reference; about 2.7 units make a point on a phone, so
// every touch target below is well above 44 points.
constexpr float kCardWidth = 1000.0f;
constexpr float kLevelButtonSize = 170.0f;
constexpr float kPanelHeight = 1500.0f;
constexpr float kTopBarSpace = 220.0f;
constexpr float kBottomBarSpace = 380.0f;

constexpr Color kCardText{255, 255, 255, 255};
constexpr Color kDim{0, 0, 0, 110};
constexpr Color kPanelColor{24, 28, 38, 255};
constexpr Color kLockedCard{70, 74, 84, 255};
constexpr Color kStarColor{240, 228, 66, 255};
constexpr Color kActiveColor{86, 180, 233, 255};

SceneObject& Child(SceneObject& parent, const std::string& name) {
    return parent.Scenes().CreateObject(name, &parent);
}

RectTransform& PlaceRect(SceneObject& object, Vec2 anchor, Vec2 position, Vec2 size,
                         Vec2 pivot = {0.5f, 0.5f}) {
    auto& rt = object.AddComponent<RectTransform>();
    rt.SetAnchors(anchor, anchor);
    rt.SetPivot(pivot);
    rt.SetAnchoredPosition(position);
    rt.SetSizeDelta(size);
    return rt;
}

RectTransform& Stretch(SceneObject& object, Vec2 offsetMin = {}, Vec2 offsetMax = {}) {
    auto& rt = object.AddComponent<RectTransform>();
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetOffsets(offsetMin, offsetMax);
    return rt;
}

UiImage& MakeImage(SceneObject& object, const Sprite& sprite, Color color, bool raycast = false) {
    auto& image = object.AddComponent<UiImage>();
    image.sprite = sprite;
    image.color = color;
    image.preserveAspect = static_cast<bool>(sprite);
    image.raycastTarget = raycast;
    return image;
}

UiText& Text(SceneObject& object, float size, TextAlign align) {
    auto& text = object.AddComponent<UiText>();
    text.fontSize = size;
    text.alignment = align;
    text.verticalAlignment = VerticalAlign::Middle;
    text.color = kCardText;
    return text;
}

IntCounter& Counter(SceneObject& object) {
    auto& counter = object.AddComponent<IntCounter>();
    counter.textWhenFull.clear();
    return counter;
}

/// The card face: number, title, levels, stars, progress, medal and gift, on a 1000x300 card.
void BuildFace(SceneObject& card, LevelPackInfoView& info, const LevelPackSprites& sprites) {
    info.disabledColor = kLockedCard;

    SceneObject& numberObject = Child(card, "Number");
    PlaceRect(numberObject, {0, 0.5f}, {130, 0}, {180, 180});
    SceneObject& stroke = Child(numberObject, "Stroke");
    PlaceRect(stroke, {0.5f, 0.5f}, {}, {200, 200});
    MakeImage(stroke, {}, kActiveColor);
    auto& number = numberObject.AddComponent<LevelPackNumber>();
    SceneObject& plate = Child(numberObject, "Plate");
    Stretch(plate);
    number.background = &MakeImage(plate, {}, kDim);
    SceneObject& numeral = Child(numberObject, "Numeral");
    Stretch(numeral);
    Text(numeral, 80, TextAlign::Center);
    number.romanInt = &numeral.AddComponent<RomanInt>();
    SceneObject& lock = Child(numberObject, "Lock");
    PlaceRect(lock, {0.5f, 0.5f}, {}, {110, 110});
    MakeImage(lock, sprites.Get("icon_lock"), kCardText);
    number.lockGO = &lock;
    number.stroke = &stroke;
    stroke.SetActive(false);
    info.levelPackNumber = &number;

    SceneObject& title = Child(card, "Title");
    PlaceRect(title, {0, 1}, {260, -40}, {560, 90}, {0, 1});
    info.title = &Text(title, 56, TextAlign::Left);

    SceneObject& levels = Child(card, "Levels");
    PlaceRect(levels, {0, 0.5f}, {260, -10}, {300, 70}, {0, 0.5f});
    Text(levels, 44, TextAlign::Left);
    info.levelsCounter = &Counter(levels);

    SceneObject& starsObject = Child(card, "Stars");
    PlaceRect(starsObject, {0, 0.5f}, {580, -10}, {240, 70}, {0, 0.5f});
    auto& stars = starsObject.AddComponent<LevelPackStars>();
    SceneObject& starIcon = Child(starsObject, "Icon");
    PlaceRect(starIcon, {0, 0.5f}, {35, 0}, {64, 64});
    MakeImage(starIcon, sprites.Get("icon_star_filled"), kStarColor);
    SceneObject& starCount = Child(starsObject, "Count");
    PlaceRect(starCount, {0, 0.5f}, {80, 0}, {160, 70}, {0, 0.5f});
    Text(starCount, 44, TextAlign::Left);
    stars.counter = &Counter(starCount);
    info.stars = &stars;

    SceneObject& bar = Child(card, "Progress");
    PlaceRect(bar, {0, 0}, {260, 50}, {560, 24}, {0, 0});
    MakeImage(bar, {}, kDim);
    SceneObject& fill = Child(bar, "Fill");
    auto& fillRect = fill.AddComponent<RectTransform>();
    fillRect.SetAnchors({0, 0}, {0, 1});
    fillRect.SetPivot({0, 0.5f});
    fillRect.SetOffsets({}, {});
    MakeImage(fill, {}, kCardText);
    info.progressBar = &fillRect;

    SceneObject& medalObject = Child(card, "Medal");
    PlaceRect(medalObject, {1, 0.5f}, {-100, 0}, {140, 140});
    auto& medal = medalObject.AddComponent<LevelPackMedal>();
    medal.silver = sprites.Get("medal_silver");
    medal.gold = sprites.Get("medal_gold");
    medal.container = &MakeImage(medalObject, medal.gold, Color::White());
    info.medal = &medal;

    SceneObject& gift = Child(card, "Gift");
    PlaceRect(gift, {1, 0.5f}, {-100, 0}, {110, 110});
    MakeImage(gift, sprites.Get("icon_gift"), kCardText);
    info.gift = &gift;
}

LevelPackButton& BuildCard(SceneObject& parent, const LevelPackSprites& sprites) {
    SceneObject& card = Child(parent, "PackCard");
    // Authoring fields are set while inactive, so views register complete.
    card.SetActive(false);
    PlaceRect(card, {0.5f, 0.5f}, {}, {kCardWidth, LevelPacksView::kCardHeight});
    auto& info = card.AddComponent<LevelPackInfoView>();
    info.background = &MakeImage(card, {}, Color::White(), true);
    card.AddComponent<CanvasGroup>();
    BuildFace(card, info, sprites);
    auto& button = card.AddComponent<LevelPackButton>();
    button.animationStrength = 0.05f;
    card.SetActive(true);
    return button;
}

LevelButton& BuildLevelButton(SceneObject& parent, const LevelPackSprites& sprites) {
    SceneObject& object = Child(parent, "LevelButton");
    object.SetActive(false);
    PlaceRect(object, {0.5f, 0.5f}, {}, {kLevelButtonSize, kLevelButtonSize});
    MakeImage(object, {}, kDim, true);
    object.AddComponent<CanvasGroup>();
    auto& button = object.AddComponent<LevelButton>();

    SceneObject& active = Child(object, "Active");
    PlaceRect(active, {0.5f, 0.5f}, {}, {kLevelButtonSize + 16, kLevelButtonSize + 16});
    MakeImage(active, {}, kActiveColor);
    SceneObject& normal = Child(object, "Normal");
    Stretch(normal, {6, 6}, {-6, -6});
    MakeImage(normal, {}, kPanelColor);
    SceneObject& lock = Child(object, "Lock");
    PlaceRect(lock, {0.5f, 0.5f}, {}, {80, 80});
    MakeImage(lock, sprites.Get("icon_lock"), kCardText);
    SceneObject& number = Child(normal, "Number");
    PlaceRect(number, {0.5f, 0.5f}, {0, 22}, {kLevelButtonSize, 80});
    SceneObject& starsObject = Child(normal, "Stars");
    PlaceRect(starsObject, {0.5f, 0.5f}, {0, -45}, {110, 50});
    auto& stars = starsObject.AddComponent<LevelButtonStars>();
    stars.image = &MakeImage(starsObject, {}, kStarColor);
    stars.variant0 = sprites.Get("level_stars_0");
    stars.variant1 = sprites.Get("level_stars_1");
    stars.variant00 = sprites.Get("level_stars_00");
    stars.variant10 = sprites.Get("level_stars_10");
    stars.variant11 = sprites.Get("level_stars_11");
    stars.variant000 = sprites.Get("level_stars_000");
    stars.variant100 = sprites.Get("level_stars_100");
    stars.variant110 = sprites.Get("level_stars_110");
    stars.variant111 = sprites.Get("level_stars_111");
    stars.empty = stars.variant0;

    button.number = &Text(number, 60, TextAlign::Center);
    button.normalGO = &normal;
    button.lockGO = &lock;
    button.activeGO = &active;
    button.stars = &stars;
    object.SetActive(true);
    return button;
}

LevelPackView& BuildLevelList(SceneObject& parent, LevelButtonFactory& factory,
                              const LevelPackSprites& sprites) {
    SceneObject& panel = Child(parent, "LevelPack");
    panel.SetActive(false);
    PlaceRect(panel, {0.5f, 0}, {0, kBottomBarSpace / 2 + kPanelHeight / 2}, {kCardWidth, kPanelHeight});
    panel.AddComponent<CanvasGroup>();
    MakeImage(panel, {}, kPanelColor, true);

    // The panel repeats the pack's card along its top.
    SceneObject& face = Child(panel, "Card");
    PlaceRect(face, {0.5f, 1}, {}, {kCardWidth, LevelPacksView::kCardHeight}, {0.5f, 1});
    auto& info = panel.AddComponent<LevelPackInfoView>();
    info.background = &MakeImage(face, {}, Color::White());
    BuildFace(face, info, sprites);
    // The list's own gift follows the last level instead.
    info.gift->SetActive(false);
    info.gift = nullptr;
    auto& view = panel.AddComponent<LevelPackView>();

    SceneObject& close = Child(panel, "Close");
    PlaceRect(close, {1, 1}, {-20, 20}, {130, 130}, {1, 1});
    MakeImage(close, sprites.Get("icon_close"), kCardText, true);
    close.AddComponent<CloseLevelPackButton>();

    SceneObject& viewport = Child(panel, "Levels");
    Stretch(viewport, {0, 40}, {0, -LevelPacksView::kCardHeight - 30});
    MakeImage(viewport, {}, Color::Transparent(), true);
    viewport.AddComponent<RectMask>();
    auto& scroll = viewport.AddComponent<ScrollView>();
    SceneObject& content = Child(viewport, "Content");
    auto& contentRect = PlaceRect(content, {0.5f, 1}, {}, {kCardWidth, 0}, {0.5f, 1});
    scroll.content = &contentRect;

    SceneObject& gift = Child(content, "Gift");
    PlaceRect(gift, {0.5f, 1}, {}, {130, 130});
    MakeImage(gift, sprites.Get("icon_gift"), kCardText);

    view.levelButtonsContainer = &contentRect;
    view.scrollRect = &scroll;
    view.gift = &gift;
    view.factory = &factory;
    panel.SetActive(true);
    return view;
}

}  // namespace

LevelPacksScreen BuildLevelPacksScreen(SceneObject& parent, const LevelPackSprites& sprites) {
    LevelPacksScreen screen;
    SceneObject& root = Child(parent, "LevelPacksScreen");
    Stretch(root);
    screen.root = &root;

    // Factories first: they are injected before the views that take instances from them.
    SceneObject& cards = Child(root, "PackCardFactory");
    Stretch(cards);
    screen.cardFactory = &cards.AddComponent<LevelPackButtonFactory>(
        [sprites](SceneObject& at) -> LevelPackButton& { return BuildCard(at, sprites); });
    SceneObject& levels = Child(root, "LevelButtonFactory");
    Stretch(levels);
    screen.levelButtonFactory = &levels.AddComponent<LevelButtonFactory>(
        [sprites](SceneObject& at) -> LevelButton& { return BuildLevelButton(at, sprites); }, true);

    SceneObject& list = Child(root, "PackList");
    list.SetActive(false);
    Stretch(list, {0, kBottomBarSpace}, {0, -kTopBarSpace});
    MakeImage(list, {}, Color::Transparent(), true);
    list.AddComponent<RectMask>();
    auto& scroll = list.AddComponent<ScrollView>();
    SceneObject& content = Child(list, "Content");
    auto& contentRect = PlaceRect(content, {0.5f, 1}, {}, {kCardWidth, 0}, {0.5f, 1});
    scroll.content = &contentRect;
    auto& packs = list.AddComponent<LevelPacksView>();
    packs.container = &contentRect;
    packs.scrollRect = &scroll;
    packs.factory = screen.cardFactory;
    list.SetActive(true);
    screen.packList = &packs;

    screen.levelList = &BuildLevelList(root, *screen.levelButtonFactory, sprites);
    return screen;
}

}  // namespace vora
