/*
 * Builds the notice under the bars while it is inactive: the plate, icon, text and close button
 * come first, then mirroring for right-to-left readers, then the button and view components, and
 * activation last. Its colours come from the shared palette, with an ink picked to read well on
 * the plate.
 */
#include "ui/back_to_game/back_to_game_notice.hpp"

#include <cstddef>
#include <string>

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/canvas_group.hpp"
#include "engine/scene/rect_transform.hpp"
#include "ui/back_to_game/back_to_game_texts.hpp"
#include "ui/back_to_game/back_to_game_views.hpp"
#include "ui/kit/panel_palette.hpp"
#include "ui/kit/ui_images.hpp"
#include "ui/kit/ui_labels.hpp"
#include "ui/kit/ui_rects.hpp"
#include "ui/tabs/bottom_bar.hpp"
#include "ui/tabs/main_screens.hpp"
#include "ui/utils/ui_color.hpp"
#include "ui/utils/ui_color_config.hpp"
#include "ui/windows/sibling_order.hpp"

namespace vora {
namespace {

// Authoring values of the layout, in canvas units of the 1080-wide reference canvas.
constexpr float kWidth = 960;
constexpr float kHeight = 170;
constexpr float kGap = 30;
constexpr float kIconSize = 96;

// Counts from 0 through the children; a `child` that is not under `parent` gives the child count,
// one past the last index.
std::size_t IndexOf(SceneObject& parent, SceneObject& child) {
    std::size_t index = 0;
    for (SceneObject* c : parent.Children()) {
        if (c == &child) return index;
        ++index;
    }
    return index;
}

}  // namespace

BackToGameView& AddBackToGameNotice(SceneObject& bars, SceneObject& bottomBar, const UiSprites& sprites,
                                    bool rightToLeft) {
    const UIColorConfig& colors = UIColor::SharedPalette();
    const Color plate = colors.cta1Color.ToColor();
    const Color ink = InkOn(plate);
    SceneObject& notice = AddFixed(bars, "BackToGame", {0.5f, 0}, {0, BottomBar::kMenuHeight + kGap},
                                   {kWidth, kHeight}, {0.5f, 0})
                              .Object();
    notice.SetActive(false);  // the views read their fields when they are created
    // Taking the bar's own index pushes the bar one place later, so the bar draws over the notice.
    // With the bar at 1, the notice goes to 1 and the bar to 2.
    SetSiblingIndex(notice, IndexOf(bars, bottomBar));
    notice.AddComponent<CanvasGroup>();
    AddPanel(notice, plate, true);

    SceneObject& icon =
        AddFixed(notice, "Icon", {0, 0.5f}, {40, 0}, {kIconSize, kIconSize}, {0, 0.5f}).Object();
    AddIcon(icon, sprites, "icon_play", static_cast<int>(kIconSize), ink);
    // The left inset is 40 + 96 + 30 = 166, which clears the icon and a gap; the right one clears
    // the close button, its 20-unit margin and 20 units more.
    SceneObject& text =
        AddRect(notice, "Text", {0, 0}, {1, 1}, {40 + kIconSize + 30, 0}, {-(kMinTouchSize + 40), 0})
            .Object();
    AddLocalizedLabel(text, std::string(BackToGameTexts::kText), 56, ink, TextAlign::Left);

    SceneObject& close =
        AddFixed(notice, "Close", {1, 0.5f}, {-20, 0}, {kMinTouchSize, kMinTouchSize}, {1, 0.5f}).Object();
    // Icons take no touches by default, so without this a press on the cross would land on the
    // panel's button.
    AddIcon(close, sprites, "icon_close", 72, ink).raycastTarget = true;

    // Mirrors what is under the notice at this moment, so children have to be added above this
    // line.
    if (rightToLeft) MirrorHorizontally(notice);
    close.AddComponent<CloseBackToGameButton>();
    notice.AddComponent<BackToGameButton>();
    auto& view = notice.AddComponent<BackToGameView>();
    notice.SetActive(true);
    return view;
}

}  // namespace vora
