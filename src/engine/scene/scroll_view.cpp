/*
 * Scrolls the content by shifting its anchored position; drags, glides and direct positioning all
 * go through MoveBy, which keeps the offset within 0..ScrollRange. A drag moves the content at
 * once and maintains a smoothed velocity, which LateUpdate spends after release. The offset is
 * measured from the rectangles at each call rather than stored, so layout changes are picked up.
 */
#include "engine/scene/scroll_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/runtime/scene_manager.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/rect_transform.hpp"

namespace vora {

RectTransform* ScrollView::Viewport() const {
    return viewport ? viewport : Object().GetComponent<RectTransform>();
}

float ScrollView::PixelsPerUnit() const {
    const Canvas* canvas = Object().GetComponentInParent<Canvas>();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

float ScrollView::ScrollRange() const {
    const RectTransform* view = Viewport();
    if (!content || !view) return 0.0f;
    return std::max(0.0f, content->Rect().height - view->Rect().height);
}

float ScrollView::Offset() const {
    const RectTransform* view = Viewport();
    if (!content || !view) return 0.0f;
    const float contentTop = content->LocalPosition().y + content->Rect().YMax();
    // The subtraction is valid because a direct child's local position is already in the
    // viewport's space.
    return contentTop - view->Rect().YMax();
}

float ScrollView::VerticalNormalizedPosition() const {
    const float range = ScrollRange();
    if (range <= 0.0f) return 1.0f;
    // The offset grows as the content moves up, hence the inversion: offset 100 in a range of 400
    // gives 0.75.
    return std::clamp(1.0f - Offset() / range, 0.0f, 1.0f);
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
    velocity_ = 0.0f;
    if (!content || !Viewport()) return;
    // NaN would pass through clamp into the layout, so a non-finite position counts as 1, the top.
    const float target =
        (1.0f - (std::isfinite(position) ? std::clamp(position, 0.0f, 1.0f) : 1.0f)) * ScrollRange();
    MoveBy(target - Offset());
}

float ScrollView::MoveBy(float amount) {
    if (!content || !Viewport()) return amount;
    const float offset = Offset();
    const float wanted = offset + amount;
    // At offset 90 with range 100, an amount of 30 moves the content by 10 and returns 20. An
    // offset left outside the range by a layout change is pulled back here too.
    const float allowed = std::clamp(wanted, 0.0f, ScrollRange());
    if (allowed != offset) {
        Vec2 anchored = content->AnchoredPosition();
        anchored.y += allowed - offset;
        content->SetAnchoredPosition(anchored);
        valueChanged_.Dispatch(VerticalNormalizedPosition());
    }
    return wanted - allowed;
}

void ScrollView::OnBeginDrag(const PointerEventData& /*event*/) {
    dragging_ = true;
    velocity_ = 0.0f;
}

void ScrollView::OnDrag(const PointerEventData& event) {
    if (!dragging_) return;
    // Screen y runs down and canvas y up: a finger moving up moves the content up.
    const float amount = -event.delta.y / PixelsPerUnit();
    MoveBy(amount);
    const double dt = Scenes().Loop().Time().unscaledDeltaTime;
    if (dt > 0) {
        // Smooth the speed over a few frames so one jittery sample does not decide the glide.
        const float sample = static_cast<float>(amount / dt);
        // The weight follows the frame time: 0.1 for a 0.01 s frame, and from 0.1 s on the sample
        // replaces the old speed.
        const float blend = static_cast<float>(std::min(1.0, dt * 10.0));
        velocity_ += (sample - velocity_) * blend;
    }
}

void ScrollView::OnEndDrag(const PointerEventData& /*event*/) {
    dragging_ = false;
    if (!inertia) velocity_ = 0.0f;
}

void ScrollView::OnDisable() {
    dragging_ = false;
    velocity_ = 0.0f;
}

void ScrollView::LateUpdate() {
    if (dragging_ || velocity_ == 0.0f) return;
    const auto dt = static_cast<float>(Scenes().Loop().Time().unscaledDeltaTime);
    if (!(dt > 0)) return;
    const float blocked = MoveBy(velocity_ * dt);
    // The exponent makes the decay independent of frame rate: at rate 0.25, two steps of 0.5 s
    // each halve the speed, the same as one step of 1 s.
    velocity_ *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
    // Hitting either end stops the glide; so does a speed too small to see.
    if (blocked != 0.0f || std::abs(velocity_) < 1.0f) velocity_ = 0.0f;
}

}  // namespace vora
