/*
 * Builds the daily puzzle button as a tree of rects: a rim, a plate inside it, texts at the left,
 * prize and streak at the right. Both public builders share one routine and differ only in name,
 * size and parent. The tree is assembled inactive, its parts are handed to the button component,
 * and only then is it switched on.
 */
#include "economy/daily/daily_puzzle_template.hpp"

#include <string>

#include "economy/daily/daily_puzzle_button.hpp"
#include "economy/daily/daily_puzzle_texts.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/canvas_group.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/ui_text.hpp"
#include "ui/kit/panel_palette.hpp"
#include "ui/kit/ui_images.hpp"
#include "ui/kit/ui_labels.hpp"
#include "ui/kit/ui_rects.hpp"

namespace vora {
namespace {

/// The entry's face: a warm plate that no pack colour repeats, so it reads apart from the packs.
constexpr Color kPlate{233, 160, 72, 255};
constexpr float kRim = 8;
constexpr float kCoinSize = 64;
constexpr float kSideWidth = 340;
constexpr float kPrizeWidth = 220;

// `anchor` also serves as the pivot, so {0.5, 0.5} centres the button on its parent. The returned
// reference belongs to a component of the new object, which lives under `parent`.
DailyPuzzleButton& BuildButton(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 size,
                               const UiSprites& sprites, bool rightToLeft) {
    const Color ink = InkOn(kPlate);
    SceneObject& root = AddFixed(parent, name, anchor, {}, size, anchor).Object();
    // Built inactive: the button reads its authoring fields when it is created.
    root.SetActive(false);
    root.AddComponent<CanvasGroup>();
    // The plate is still: the pack list with nothing moving draws no frame.
    AddPanel(root, kPlate, true);
    // Inset by kRim on each side, so the outer panel shows as an 8 unit border: a 1000x200 button
    // has a 984x184 plate.
    SceneObject& plate = AddRect(root, "Plate", {0, 0}, {1, 1}, {kRim, kRim}, {-kRim, -kRim}).Object();
    AddPanel(plate, kPlate);

    // The title and the status at the left, the prize and the streak (kSideWidth) at the right.
    const float textWidth = size.x - 2 * kRim - 36 - kSideWidth - 40;
    // The title may run wider than the status because the prize above is narrower than the streak
    // below. At width 1000 the title gets 688 and the status 568; each ends 12 units short of its
    // right-hand neighbour, the last 40 being that gap plus the 28 inset.
    const float titleWidth = size.x - 2 * kRim - 36 - kPrizeWidth - 40;
    AddLocalizedLabel(AddFixed(plate, "Title", {0, 1}, {36, -22}, {titleWidth, 80}, {0, 1}).Object(),
                      DailyPuzzleTexts::kTitle, 56, ink, TextAlign::Left);
    UiText& status =
        AddLocalizedLabel(AddFixed(plate, "Status", {0, 0}, {36, 22}, {textWidth, 64}, {0, 0}).Object(),
                          DailyPuzzleTexts::kPlay, 44, ink, TextAlign::Left);

    SceneObject& prize = AddFixed(plate, "Prize", {1, 1}, {-28, -28}, {kPrizeWidth, 80}, {1, 1}).Object();
    AddIcon(AddFixed(prize, "Coin", {0, 0.5f}, {}, {kCoinSize, kCoinSize}, {0, 0.5f}).Object(), sprites,
            "icon_coin", static_cast<int>(kCoinSize), ink);
    // Starts right of the coin, which leaves 220 - 76 = 144 units for the number.
    UiText& amount = AddLabel(AddRect(prize, "Amount", {0, 0}, {1, 1}, {kCoinSize + 12, 0}, {0, 0}).Object(),
                              "", 56, ink, TextAlign::Left);
    UiText& streak =
        AddLocalizedLabel(AddFixed(plate, "Streak", {1, 0}, {-28, 22}, {kSideWidth, 64}, {1, 0}).Object(),
                          DailyPuzzleTexts::kStreak, 40, ink, TextAlign::Right);

    auto& button = root.AddComponent<DailyPuzzleButton>();
    button.animationStrength = 0.05f;
    button.status = &status;
    button.streak = &streak;
    button.prizeGO = &prize;
    button.prizeAmount = &amount;
    // Runs after the last child is added; a rect added later would keep its left-to-right place.
    if (rightToLeft) MirrorHorizontally(root);
    root.SetActive(true);
    return button;
}

}  // namespace

DailyPuzzleButton& AddDailyPuzzleEntry(SceneObject& header, const UiSprites& sprites, bool rightToLeft) {
    // The area stretches with the header while the button keeps its fixed 1000x200 in the middle.
    SceneObject& area = AddStretched(header, "DailyPuzzleEntry").Object();
    return BuildButton(area, "DailyPuzzle", {0.5f, 0.5f}, {1000, 200}, sprites, rightToLeft);
}

DailyPuzzleButton& MakeDailyPuzzleShopButton(SceneObject& parent, const UiSprites& sprites,
                                             bool rightToLeft) {
    return BuildButton(parent, "DailyPuzzleShop", {0.5f, 0.5f}, {900, 220}, sprites, rightToLeft);
}

}  // namespace vora
