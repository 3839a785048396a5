#pragma once
// Keeps world-space content under an interface rectangle: every frame it places its object (the
// world root) at the centre of `stage` as the camera sees it, and sizes the camera so that one
// world unit is `unitsPerWorldUnit` canvas units. The tiles then follow the safe-area layout and
// keep their size relative to the interface on any screen.
#include "engine/runtime/behaviour.hpp"

namespace vora {

class Camera;
class Canvas;
class RectTransform;

/// Places the world root under an interface rectangle.
class TileStage : public Behaviour {
public:
    RectTransform* stage = nullptr;
    Camera* camera = nullptr;
    float unitsPerWorldUnit = 100.0f;

    /// Moves the camera's view and the root now.
    void Refresh();

protected:
    void Start() override { Refresh(); }
    void LateUpdate() override { Refresh(); }
};

}  // namespace vora
