/*
 * Turns a screen position into a world point through the camera on the same object and appends a
 * hit for each live collider that the camera sees and that overlaps the point. Hits are left
 * unsorted; their sort keys come from the camera's depth, the renderer's sorting order and the
 * collider's sequence.
 */
#include "engine/scene/physics2d_raycaster.hpp"

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/collider2d.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/renderer.hpp"

namespace vora {

Camera* Physics2DRaycaster::EventCamera() const {
    return Object().GetComponent<Camera>();
}

bool Physics2DRaycaster::CastsFromScreen() const {
    const Camera* camera = EventCamera();
    return camera && !camera->targetTexture;
}

void Physics2DRaycaster::Raycast(const PointerEventData& event, std::vector<RaycastResult>& results) {
    const Camera* camera = EventCamera();
    // A camera that does not draw shows nothing that could be touched.
    if (!camera || !camera->IsActiveAndEnabled()) return;
    const Vec2 world = camera->ScreenToWorldPoint(event.position);
    for (Collider2D* collider : ComponentRegistry<Collider2D>::All()) {
        if (collider->IsDestroyed() || !camera->Sees(collider->Object(), collider->layer)) continue;
        if (!collider->OverlapPoint(world)) continue;
        const Renderer* renderer = collider->Object().GetComponent<Renderer>();
        const double order = renderer ? renderer->sortingOrder : 0;
        // Sorting order outweighs sequence while sequences stay below 1e9: order 2 with sequence
        // 57 gives 2000000057, above order 1 with sequence 900.
        results.push_back({&collider->Object(), this, 0, camera->depth,
                           order * 1e9 + static_cast<double>(collider->Sequence()), world});
    }
}

}  // namespace vora
