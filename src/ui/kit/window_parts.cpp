/*
 * Adds the shared title and close button to a window's root as anchored children and flips a
 * finished window for right-to-left readers. The title keeps clear of the button by the place in
 * its own look, so both calls need the same inset and size. Mirroring comes after the children are
 * added.
 */
#include "ui/kit/window_parts.hpp"

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/ui_image.hpp"
#include "ui/kit/ui_images.hpp"
#include "ui/kit/ui_labels.hpp"
#include "ui/kit/ui_rects.hpp"
#include "ui/kit/ui_sprites.hpp"
#include "ui/windows/close_window_button.hpp"

namespace vora {
namespace {

/// The gap between a title's band and the close button.
constexpr float kCloseGap = 10;

}  // namespace

UiText& AddWindowTitle(SceneObject& window, std::string key, const WindowTitleLook& look, Color color) {
    // With the defaults 20 + 110 + 10 = 140 units stay free on the button's side.
    const float end = look.closeButton ? look.close.inset + look.close.size + kCloseGap : look.margin;
    // Both anchors lie on the upper edge, so a top of 50 and a height of 110 span -160 to -50.
    RectTransform& band =
        AddRect(window, "Title", {0, 1}, {1, 1}, {look.margin, -look.top - look.height}, {-end, -look.top});
    UiText& title = AddLocalizedLabel(band.Object(), std::move(key), look.fontSize, color);
    title.wrap = true;
    return title;
}

SceneObject& AddCloseButton(SceneObject& window, const UiSprites& sprites, Color color,
                            const CloseButtonPlace& place) {
    SceneObject& close =
        AddFixed(window, "Close", {1, 1}, {-place.inset, -place.inset}, {place.size, place.size}, {1, 1})
            .Object();
    AddIcon(close, sprites, "icon_close", static_cast<int>(place.size), color).raycastTarget = true;
    close.AddComponent<CloseWindowButton>();
    return close;
}

void MirrorWindow(SceneObject& window) {
    MirrorHorizontally(window);
}

}  // namespace vora
