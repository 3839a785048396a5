/*
 * Computes an element's rectangle and pivot point from its parent's rectangle on every query; only
 * anchors, pivot, anchored position and size delta are stored. Rect and LocalPosition both run
 * Layout on ParentRect, which asks the parent's Rect in turn, so one query climbs the chain of
 * rectangle parents. SetSize and SetLocalPosition work backwards, adding the difference between
 * the wanted and the current result to the stored value.
 */
#include "engine/scene/rect_transform.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/runtime/scene_manager.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/canvas.hpp"

namespace vora {
namespace {

constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

bool RectTransform::IsRootCanvas() const {
    const Canvas* canvas = Object().GetComponent<Canvas>();
    return canvas && canvas->IsRootCanvas();
}

void RectTransform::Layout(const Rect2D& parentRect, Rect2D& rect, Vec2& position) const {
    if (IsRootCanvas()) {
        const Vec2 size = Object().GetComponent<Canvas>()->Size();
        rect = {0, 0, size.x, size.y};
        position = {0, 0};
        return;
    }
    // For a 200 by 100 parent at the origin, anchors (0, 0) to (1, 1), a centred pivot and size
    // delta (-20, -20), the size is (180, 80), the rectangle starts at (-90, -40) and the pivot
    // lands on (100, 50).
    const Vec2 span = (anchorMax_ - anchorMin_).Scaled(parentRect.Size());
    const Vec2 size = span + sizeDelta_;
    rect = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    const Vec2 reference{Lerp(anchorMin_.x, anchorMax_.x, pivot_.x),
                         Lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
    position = parentRect.Min() + reference.Scaled(parentRect.Size()) + anchoredPosition_;
}

Rect2D RectTransform::ParentRect() const {
    const SceneObject* parent = Object().Parent();
    const RectTransform* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    // Without a rectangle parent the anchors span nothing, so the size is the size delta alone.
    return parentRect ? parentRect->Rect() : Rect2D{};
}

Rect2D RectTransform::Rect() const {
    Rect2D rect;
    Vec2 position;
    Layout(ParentRect(), rect, position);
    return rect;
}

Vec2 RectTransform::LocalPosition() const {
    Rect2D rect;
    Vec2 position;
    Layout(ParentRect(), rect, position);
    return position;
}

void RectTransform::SetLocalPosition(Vec2 position) {
    // Layout adds the anchored position unscaled, so the difference carries over one to one.
    anchoredPosition_ = anchoredPosition_ + (position - LocalPosition());
}

void RectTransform::SetSize(Vec2 size) {
    sizeDelta_ = sizeDelta_ + (size - Size());
}

Vec2 RectTransform::OffsetMin() const {
    return anchoredPosition_ - sizeDelta_.Scaled(pivot_);
}

Vec2 RectTransform::OffsetMax() const {
    return anchoredPosition_ + sizeDelta_.Scaled(Vec2{1, 1} - pivot_);
}

void RectTransform::SetOffsets(Vec2 offsetMin, Vec2 offsetMax) {
    // The size delta must be set first, as the next line uses it. Offsets (-40, -25) and (60, 25)
    // with a centred pivot give size delta (100, 50) and anchored position (10, 0), which
    // OffsetMin and OffsetMax turn back into the same offsets.
    sizeDelta_ = offsetMax - offsetMin;
    anchoredPosition_ = offsetMin + sizeDelta_.Scaled(pivot_);
}

void RectTransform::GetWorldCorners(Vec2 (&corners)[4]) const {
    const Rect2D r = Rect();
    const Affine2D m = WorldMatrix();
    corners[0] = m.Apply({r.x, r.y});
    corners[1] = m.Apply({r.x, r.YMax()});
    corners[2] = m.Apply({r.XMax(), r.YMax()});
    corners[3] = m.Apply({r.XMax(), r.y});
}

Rect2D RectTransform::GetWorldRect() const {
    Vec2 corners[4];
    GetWorldCorners(corners);
    // Starting at the opposite extremes lets the first corner replace all four bounds. Every
    // corner is compared because rotation can make any of them the outermost.
    float x0 = std::numeric_limits<float>::max(), y0 = x0;
    float x1 = std::numeric_limits<float>::lowest(), y1 = x1;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x), y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

RectTransform& AddRect(SceneObject& parent, std::string name, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin,
                       Vec2 offsetMax) {
    SceneObject& object = parent.Scenes().CreateObject(std::move(name), &parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetOffsets(offsetMin, offsetMax);
    return rect;
}

RectTransform& AddStretched(SceneObject& parent, std::string name) {
    return AddRect(parent, std::move(name), {0, 0}, {1, 1});
}

}  // namespace vora
