/*
 * Lowers the top edge of the menus' rectangle by a banner's height, converted from
 * density-independent pixels to screen dots and then to canvas units. The offset is worked out
 * when the size is set, so a later change of density or canvas scale needs another SetScreenSize.
 */
#include "ui/layout/layout_container_view.hpp"

#include "engine/runtime/engine.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/rect_transform.hpp"

namespace vora {

float LayoutContainerView::BannerOffset() const {
    Engine* engine = Engine::Current();
    const float reported = engine ? engine->GetScreen().Dpi() : 0.0f;
    const float dpi = reported > 0.0f ? reported : kBaseDpi;
    // The canvas's own scale (screen dots per canvas unit), else its rectangle's.
    float scale = 1.0f;
    if (mainCanvasRectTransform) {
        const Canvas* canvas = mainCanvasRectTransform->Object().GetComponent<Canvas>();
        scale = canvas ? canvas->ScaleFactor() : mainCanvasRectTransform->LocalScale().y;
    }
    // 50 pixels at 320 dpi are 100 dots, which a canvas scale of 2 turns into 50 units.
    return dpBannerHeight * dpi / kBaseDpi / (scale > 0.0f ? scale : 1.0f);
}

void LayoutContainerView::SetScreenSize(bool fullScreen) {
    isFullScreen_ = fullScreen;
    RectTransform* rect = Object().GetComponent<RectTransform>();
    if (!rect) return;
    const Vec2 offsetMax = rect->OffsetMax();
    rect->SetOffsets(rect->OffsetMin(), {offsetMax.x, fullScreen ? 0.0f : -BannerOffset()});
}

}  // namespace vora
