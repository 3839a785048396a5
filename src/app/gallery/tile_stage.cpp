/*
 * Each refresh carries the stage's centre from canvas to screen to world space and puts the object
 * there; without a stage, camera, root canvas or positive sizes nothing changes.
 */
#include "app/gallery/tile_stage.hpp"

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/rect_transform.hpp"

namespace vora {

void TileStage::Refresh() {
    if (!stage || !camera) return;
    Canvas* canvas = stage->Object().GetComponentInParent<Canvas>();
    if (!canvas || !canvas->RootCanvas()) return;
    Canvas& root = *canvas->RootCanvas();
    const Vec2 size = root.Size();
    if (size.y <= 0 || unitsPerWorldUnit <= 0) return;
    // Half the view height: 1920 canvas units at 100 per world unit give 9.6. It is set first
    // because ScreenToWorldPoint depends on it.
    camera->orthographicSize = size.y / (2.0f * unitsPerWorldUnit);
    const Vec2 centre = stage->GetWorldRect().Center();
    const Vec2 pixel = root.CanvasToScreen().Apply(centre);
    Object().GetComponent<Transform>()->SetWorldPosition(camera->ScreenToWorldPoint({pixel.x, pixel.y}));
}

}  // namespace vora
