#pragma once
// The raycaster of a canvas that shows another scene's picture (a RawImage with a camera's target
// texture drawn one texture pixel per screen pixel): it hits its own canvas like a
// GraphicRaycaster, then asks the target raycaster (usually the Physics2DRaycaster of that camera)
// for its hits at the pointer's pixel inside the picture, only when the pointer is over the drawn
// picture (so a picture slid aside on a tab strip takes no touches). The forwarded hits take the
// picture's place in the interface order, just above the picture, so elements drawn over the
// picture still catch the pointer first. Without a picture the pointer position is passed on
// unchanged and the hits sit below every element of the canvas.
#include "engine/scene/graphic_raycaster.hpp"

namespace vora {

/// A graphic raycaster that passes the pointer on into another scene.
class ForwardingRaycaster : public GraphicRaycaster {
public:
    /// The raycaster to forward to; none stops forwarding. Destroying it stops forwarding too.
    void SetTargetRaycaster(Raycaster* target) { target_ = RaycasterRef(target); }
    Raycaster* TargetRaycaster() const { return target_.Get(); }
    /// The element that shows the other scene; forwarded hits sort just above it.
    void SetPicture(const Graphic* picture) { picture_ = picture; }

    void Raycast(const PointerEventData& event, std::vector<RaycastResult>& results) override;

private:
    RaycasterRef target_;
    const Graphic* picture_ = nullptr;
    std::vector<RaycastResult> forwarded_;
};

}  // namespace vora
