#pragma once
// Places the children of its object on a circle: child i of n at the angle angleOffset - i × 360 / n
// degrees (0 is to the right, counting anticlockwise) on a circle of `radius` around the object's
// centre, each turned so that its up direction points away from the centre.
#include "engine/runtime/behaviour.hpp"

namespace vora {

/// A ring of children.
class ArcLayout : public Behaviour {
public:
    /// Canvas units from the centre.
    float radius = 0.0f;
    /// Degrees of the first child.
    float angleOffset = 0.0f;

    /// Places the children now (the rectangles' anchors and pivots go to the centre).
    void Layout();

protected:
    void Start() override { Layout(); }
};

}  // namespace vora
