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
    /// The button of the last pointer-down (a touch is Primary).
    PointerButton lastButton = PointerButton::Primary;

    void OnPointerDown(const PointerEventData& event) override {
        lastButton = event.button;
        PointerDown.Dispatch();
    }
};

}  // namespace vora
