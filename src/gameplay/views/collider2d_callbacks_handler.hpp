#pragma once
// Sits on a tile's 2D collider and republishes the pointer events the raycaster delivers there.
#include "engine/core/event.hpp"
#include "engine/runtime/behaviour.hpp"
#include "engine/scene/pointer_event.hpp"

namespace vora {

/// Forwards pointer-downs, releases and clicks on its object's collider.
class Collider2DCallbacksHandler : public Behaviour,
                                   public PointerDownHandler,
                                   public PointerUpHandler,
                                   public PointerClickHandler {
public:
    /// Raised for every pointer-down on the collider.
    Event<> PointerDown;
    /// Raised when a press that began on the collider ends, wherever it is lifted (and when the
    /// input system releases the press).
    Event<> PointerUp;
    /// Raised after PointerUp when the press was released over the collider without a drag.
    Event<> PointerClick;
    /// The button of the last pointer-down (a touch is Primary).
    PointerButton lastButton = PointerButton::Primary;

    void OnPointerDown(const PointerEventData& event) override {
        lastButton = event.button;
        PointerDown.Dispatch();
    }
    void OnPointerUp(const PointerEventData&) override { PointerUp.Dispatch(); }
    void OnPointerClick(const PointerEventData&) override { PointerClick.Dispatch(); }
};

}  // namespace vora
