#pragma once
// Ready-made handlers that republish pointer events as events to subscribe to, for views that
// listen to an object instead of deriving from the handler interfaces (tiles listen to their
// collider this way). Drags are separate, since taking drags keeps them from a scroll view above.
#include "engine/core/event.hpp"
#include "engine/runtime/behaviour.hpp"
#include "engine/scene/pointer_event.hpp"

namespace vora {

/// Republishes down, up, click, enter and exit.
class PointerEvents : public Behaviour,
                      public PointerDownHandler,
                      public PointerUpHandler,
                      public PointerClickHandler,
                      public PointerEnterHandler,
                      public PointerExitHandler {
public:
    Event<const PointerEventData&>& Down() { return down_; }
    Event<const PointerEventData&>& Up() { return up_; }
    Event<const PointerEventData&>& Click() { return click_; }
    Event<const PointerEventData&>& Enter() { return enter_; }
    Event<const PointerEventData&>& Exit() { return exit_; }

    void OnPointerDown(const PointerEventData& e) override { down_.Dispatch(e); }
    void OnPointerUp(const PointerEventData& e) override { up_.Dispatch(e); }
    void OnPointerClick(const PointerEventData& e) override { click_.Dispatch(e); }
    void OnPointerEnter(const PointerEventData& e) override { enter_.Dispatch(e); }
    void OnPointerExit(const PointerEventData& e) override { exit_.Dispatch(e); }

private:
    Event<const PointerEventData&> down_, up_, click_, enter_, exit_;
};

/// Republishes begin drag, drag and end drag.
class DragEvents : public Behaviour, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    Event<const PointerEventData&>& BeginDrag() { return begin_; }
    Event<const PointerEventData&>& Drag() { return drag_; }
    Event<const PointerEventData&>& EndDrag() { return end_; }

    void OnBeginDrag(const PointerEventData& e) override { begin_.Dispatch(e); }
    void OnDrag(const PointerEventData& e) override { drag_.Dispatch(e); }
    void OnEndDrag(const PointerEventData& e) override { end_.Dispatch(e); }

private:
    Event<const PointerEventData&> begin_, drag_, end_;
};

}  // namespace vora
