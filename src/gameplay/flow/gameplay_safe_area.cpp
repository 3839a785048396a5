#include "gameplay/flow/gameplay_safe_area.hpp"

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/rect_transform.hpp"
#include "gameplay/flow/vora_api.hpp"

namespace vora {

void GameplaySafeArea::LateUpdate() {
    auto* own = Object().GetComponent<RectTransform>();
    if (!own || !relativeTo) return;
    const Canvas* canvas = Object().GetComponentInParent<Canvas>();
    // Canvas units to screen pixels: the level is laid out in the camera's pixels.
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    const Rect2D rect = own->GetWorldRect();
    const Rect2D base = relativeTo->GetWorldRect();
    VoraApi::SetSafeArea(
        {(rect.x - base.x) * scale, (rect.y - base.y) * scale, rect.width * scale, rect.height * scale});
}

}  // namespace vora
