#pragma once
// The raycaster of a canvas: hits the raycast-target graphics that belong to its canvas (those whose
// nearest canvas is the one on this object), front-most first. Rays pass through graphics under a
// canvas group that does not block raycasts, and stop at the masks above a graphic. A disabled
// graphic raycaster makes its canvas untouchable while it still draws.
#include "engine/scene/raycaster.hpp"

namespace vora {

class Canvas;
class Graphic;

/// Hits the interface elements of the canvas on its object.
class GraphicRaycaster : public Raycaster {
public:
    void Raycast(const PointerEventData& event, std::vector<RaycastResult>& results) override;

protected:
    /// Adds this canvas's hits; returns the depth `picture` has in the drawing order, or the
    /// depth just below every element of the canvas when it is none or not found.
    double RaycastCanvas(const PointerEventData& event, std::vector<RaycastResult>& results,
                         const Graphic* picture);
    /// The root canvas above (or on) this object, none without a canvas on the object.
    Canvas* RootCanvas() const;
};

}  // namespace vora
