#pragma once
// The raycaster of a canvas: hits the raycast-target graphics that belong to its canvas (those whose
// nearest canvas is the one on this object), front-most first. Rays pass through graphics under a
// canvas group that does not block raycasts, and stop at the masks above a graphic. A disabled
// graphic raycaster makes its canvas untouchable while it still draws.
#include <optional>

#include "engine/render/geometry.hpp"
#include "engine/scene/raycaster.hpp"

namespace vora {

class Canvas;
class Graphic;

/// Hits the interface elements of the canvas on its object.
class GraphicRaycaster : public Raycaster {
public:
    void Raycast(const PointerEventData& event, std::vector<RaycastResult>& results) override;

protected:
    /// Where the pointer meets the picture element of a canvas (see RaycastCanvas).
    struct PictureHit {
        /// The picture's depth in the drawing order, or the depth just below every element of
        /// the canvas when there is no picture or it is not drawn.
        double depth = 0.0;
        /// The pointer in the picture's own pixels (origin top left, y down, one pixel per
        /// screen pixel of the drawn picture); none when the pointer is not over the drawn,
        /// touchable picture.
        std::optional<FPoint> pointer;
    };
    /// Adds this canvas's hits and reports where the pointer meets `picture`.
    PictureHit RaycastCanvas(const PointerEventData& event, std::vector<RaycastResult>& results,
                             const Graphic* picture);
    /// The root canvas above (or on) this object, none without a canvas on the object.
    Canvas* RootCanvas() const;
};

}  // namespace vora
