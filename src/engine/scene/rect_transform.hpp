#pragma once
// The layout rectangle of an interface element. The rectangle is placed inside the parent's
// rectangle by two anchors (fractions of the parent's size), an anchored position of the pivot
// relative to the anchors' reference point, and a size delta added to the anchors' span:
//
//   size         = (anchorMax - anchorMin) * parentSize + sizeDelta
//   pivot point  = parentMin + lerp(anchorMin, anchorMax, pivot) * parentSize + anchoredPosition
//
// The local rectangle is (-pivot * size, size) around the pivot point, which is the transform's
// local position. A root canvas's rectangle is always the canvas (origin lower left, see Canvas).
#include <string>

#include "engine/scene/transform.hpp"

namespace vora {

/// Rectangle layout for interface elements; positions are computed from the parent's rectangle.
class RectTransform : public Transform {
public:
    RectTransform() = default;

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMin(Vec2 v) { anchorMin_ = v; }
    void SetAnchorMax(Vec2 v) { anchorMax_ = v; }
    void SetAnchors(Vec2 min, Vec2 max) { anchorMin_ = min, anchorMax_ = max; }
    /// Fraction of the own rectangle that sits on the local position ((0.5, 0.5) is the centre).
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 v) { pivot_ = v; }
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 v) { anchoredPosition_ = v; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 v) { sizeDelta_ = v; }
    /// Lower-left and upper-right offsets of the rectangle from its anchors.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);

    /// The rectangle in its own space (relative to the pivot point).
    Rect2D Rect() const;
    /// Width and height of the rectangle.
    Vec2 Size() const { return Rect().Size(); }
    /// Changes the size delta so that the rectangle gets this size under the current anchors.
    void SetSize(Vec2 size);
    /// The pivot point in the parent's space: anchored position plus the anchors' reference point.
    Vec2 LocalPosition() const override;
    /// Moves the anchored position so that the pivot lands on `position` in the parent's space.
    void SetLocalPosition(Vec2 position) override;

    /// The four corners in scene space: lower left, upper left, upper right, lower right.
    void GetWorldCorners(Vec2 (&corners)[4]) const;
    /// The smallest scene-space rectangle around the world corners.
    Rect2D GetWorldRect() const;

    /// Lays the rectangle out inside `parentRect` (the parent's own rectangle): its rectangle and
    /// its pivot point in the parent's space. Used by walks that go down the hierarchy.
    void Layout(const Rect2D& parentRect, Rect2D& rect, Vec2& position) const;

private:
    Rect2D ParentRect() const;
    bool IsRootCanvas() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100, 100};
};

/// A new child object of `parent` with a rectangle between the anchors, its lower-left and
/// upper-right edges `offsetMin` and `offsetMax` from them.
RectTransform& AddRect(SceneObject& parent, std::string name, Vec2 anchorMin, Vec2 anchorMax,
                       Vec2 offsetMin = {}, Vec2 offsetMax = {});
/// A new child object filling its parent.
RectTransform& AddStretched(SceneObject& parent, std::string name);

}  // namespace vora
