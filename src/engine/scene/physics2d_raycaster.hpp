#pragma once
// The raycaster of a camera: hits the enabled 2D colliders the camera sees under the pointer. The
// top hit is the collider whose object's renderer has the highest sorting order (then the newest).
// A camera that draws into a texture is not on the screen, so its raycaster is reached only by
// forwarding (ForwardingRaycaster); the pointer position is then taken as a pixel of the texture.
#include "engine/scene/raycaster.hpp"

namespace vora {

class Camera;

/// Hits 2D colliders through the camera on its object.
class Physics2DRaycaster : public Raycaster {
public:
    void Raycast(const PointerEventData& event, std::vector<RaycastResult>& results) override;
    bool CastsFromScreen() const override;

private:
    Camera* EventCamera() const;
};

}  // namespace vora
