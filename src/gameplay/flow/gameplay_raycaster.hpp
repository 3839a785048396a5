#pragma once
// The raycaster of the gameplay tab: touches on the picture pass into the gameplay scene.
#include "engine/scene/forwarding_raycaster.hpp"

namespace vora {

/// Forwards pointer rays to the gameplay camera's raycaster, then hits its own canvas.
class GameplayRaycaster : public ForwardingRaycaster {
public:
    void Raycast(const PointerEventData& event, std::vector<RaycastResult>& results) override {
        // Until a gameplay scene is shown the tab catches nothing.
        if (!TargetRaycaster()) return;
        ForwardingRaycaster::Raycast(event, results);
    }
};

}  // namespace vora
