#include "engine/scene/forwarding_raycaster.hpp"

#include <algorithm>

#include "engine/scene/canvas.hpp"

namespace vora {

void ForwardingRaycaster::Raycast(const PointerEventData& event, std::vector<RaycastResult>& results) {
    forwarded_.clear();
    const PictureHit picture = RaycastCanvas(event, results, picture_);
    const double pictureDepth = picture.depth;
    Raycaster* target = target_.Get();
    if (target && target != this && target->IsActiveAndEnabled()) {
        if (!picture_) {
            target->Raycast(event, forwarded_);
        } else if (picture.pointer) {
            // Only what the pointer touches of the drawn picture reaches the other scene, at the
            // matching pixel of its picture: a picture slid aside or covered takes no touches.
            PointerEventData inside = event;
            inside.position = *picture.pointer;
            target->Raycast(inside, forwarded_);
        }
    }
    Canvas* root = RootCanvas();
    if (!root || forwarded_.empty()) return;
    std::stable_sort(forwarded_.begin(), forwarded_.end(), RaycastAbove);
    // Spread the forwarded hits inside (depth, depth + 0.5] in their own order, top first.
    const double step = 0.5 / static_cast<double>(forwarded_.size() + 1);
    for (std::size_t i = 0; i < forwarded_.size(); ++i) {
        RaycastResult hit = forwarded_[i];
        hit.priority = 1;
        hit.sortingOrder = root->sortingOrder;
        hit.depth = pictureDepth + 0.5 - step * static_cast<double>(i);
        results.push_back(hit);
    }
}

}  // namespace vora
