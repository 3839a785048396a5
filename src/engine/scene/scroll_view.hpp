#pragma once
// A vertical scroll view: the content rectangle (a direct child of the viewport) moves up and down
// inside the viewport when dragged, keeps gliding after release and slows down, and never leaves
// its range: its top stays between the viewport's top and the point where its bottom meets the
// viewport's bottom. Put a RectMask on the viewport to clip the content, and a raycast-target
// graphic on it to catch drags between items.
#include "engine/core/event.hpp"
#include "engine/runtime/behaviour.hpp"
#include "engine/scene/pointer_event.hpp"
#include "engine/scene/vec2.hpp"

namespace vora {

class RectTransform;

/// Drag-scrolled vertical list with inertia.
class ScrollView : public Behaviour, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    /// The moving rectangle; a direct child of the viewport.
    RectTransform* content = nullptr;
    /// The visible window; the own rectangle when none.
    RectTransform* viewport = nullptr;
    bool inertia = true;
    /// Share of the speed left after one second of gliding.
    float decelerationRate = 0.135f;

    /// 1 with the content's top at the viewport's top, 0 at the bottom end; 1 when nothing scrolls.
    float VerticalNormalizedPosition() const;
    /// Scrolls to a position (clamped to 0..1) at once and stops gliding.
    void SetVerticalNormalizedPosition(float position);
    /// How far the content can move, in canvas units (0 when it fits the viewport).
    float ScrollRange() const;
    /// Gliding speed in canvas units per second (positive moves the content up).
    float Velocity() const { return velocity_; }
    bool IsDragging() const { return dragging_; }
    /// Fires with the normalized position whenever the content moves.
    Event<float>& ValueChanged() { return valueChanged_; }

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    RectTransform* Viewport() const;
    /// How far the content's top is above the viewport's top.
    float Offset() const;
    /// Moves the content up by `amount` within the range; returns the part that could not move.
    float MoveBy(float amount);
    float PixelsPerUnit() const;

    float velocity_ = 0.0f;
    bool dragging_ = false;
    Event<float> valueChanged_;
};

}  // namespace vora
