#pragma once
// Sits on a tile's 2D collider and republishes the pointer-down the raycaster delivers there.
#include "engine/core/event.hpp"
#include "engine/runtime/behaviour.hpp"
#include "engine/scene/pointer_event.hpp"

namespace vora {

/// Forwards pointer-downs on its object's collider.
class Collider2DCallbacksHandler : public Behaviour, public PointerDownHandler {
public:
    /// Raised for every pointer-down on the collider.
    Event<> PointerDown;

    void OnPointerDown(const PointerEventData&) override { PointerDown.Dispatch(); }
};

}  // namespace vora
