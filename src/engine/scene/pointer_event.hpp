#pragma once
// Pointer events as components receive them, and the handler interfaces they implement. The input
// system sends each event to the first component, from the hit object up through its parents, that
// implements the event's interface and is active and enabled; handlers in a subtree whose canvas
// groups are not interactable hear nothing. A press that moves past the drag threshold becomes a
// drag and is no longer a click.
#include <memory>

#include "engine/render/geometry.hpp"
#include "engine/scene/raycast_result.hpp"

namespace vora {

/// Where a pointer comes from; touches end their hover when lifted, the mouse keeps hovering.
enum class PointerKind { Mouse, Touch };

/// The mouse button of a press; a touch is always Primary.
enum class PointerButton { Primary, Secondary, Middle };

/// The state of one pointer at an event.
struct PointerEventData {
    int pointerId = 0;
    PointerKind kind = PointerKind::Touch;
    /// The button of the current (or last) press.
    PointerButton button = PointerButton::Primary;
    /// Screen pixels, origin top left, y down.
    FPoint position;
    /// Movement since the previous event of this pointer, in screen pixels.
    FPoint delta;
    FPoint pressPosition;
    bool pressed = false;
    bool dragging = false;
    /// The top hit under the pointer now, and the one at the press.
    RaycastResult raycast;
    RaycastResult pressRaycast;
};

/// Common base of the handler interfaces: lets the input system notice a destroyed handler.
class PointerTarget {
public:
    virtual ~PointerTarget() = default;
    /// Expires when the handler is destroyed.
    std::weak_ptr<const void> Token() const { return token_; }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>(0);
};

class PointerDownHandler : public virtual PointerTarget {
public:
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};
class PointerUpHandler : public virtual PointerTarget {
public:
    /// Sent to the handler found at the press, wherever the pointer is lifted.
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};
class PointerClickHandler : public virtual PointerTarget {
public:
    /// A press and release over the same handler without a drag.
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};
class PointerEnterHandler : public virtual PointerTarget {
public:
    virtual void OnPointerEnter(const PointerEventData& event) = 0;
};
class PointerExitHandler : public virtual PointerTarget {
public:
    virtual void OnPointerExit(const PointerEventData& event) = 0;
};
/// Drags go to the drag handler found at the press; begin and end are sent when it has them too.
class DragHandler : public virtual PointerTarget {
public:
    virtual void OnDrag(const PointerEventData& event) = 0;
};
class BeginDragHandler : public virtual PointerTarget {
public:
    virtual void OnBeginDrag(const PointerEventData& event) = 0;
};
class EndDragHandler : public virtual PointerTarget {
public:
    virtual void OnEndDrag(const PointerEventData& event) = 0;
};

}  // namespace vora
