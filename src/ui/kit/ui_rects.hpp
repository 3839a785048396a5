#pragma once
// Rectangles of screens built in code, each a new child object of `parent` with its
// RectTransform. They build on the engine's AddRect (between two anchors, edges offset from
// them) and AddStretched (filling the parent), both included here.
//
//   RectTransform& icon = AddFixed(card, "Icon", {0, 0.5f}, {130, 0}, {180, 180});
//   RectTransform& title = AddTopBand(window, "Title", 60, 120, 40);
#include <string>

#include "engine/scene/rect_transform.hpp"

namespace vora {

/// A child of a fixed `size` whose `pivot` sits `position` away from one anchor point.
RectTransform& AddFixed(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                        Vec2 pivot = {0.5f, 0.5f});
/// A child spanning the parent's width less `margin` each side, `top` below the parent's top.
RectTransform& AddTopBand(SceneObject& parent, std::string name, float top, float height, float margin = 0);
/// A child spanning the parent's width less `margin` each side, `bottom` above the parent's bottom.
RectTransform& AddBottomBand(SceneObject& parent, std::string name, float bottom, float height,
                             float margin = 0);
/// Column `index` of `count` equal columns across the parent's full height.
RectTransform& AddColumn(SceneObject& parent, std::string name, int index, int count);

/// Mirrors one rectangle left to right in its parent: anchors, pivot and horizontal position.
void MirrorRect(RectTransform& rect);
/// Mirrors what lies under `root` left to right, for a right-to-left reader: every rectangle's
/// anchors, pivot and horizontal position, and the alignment of every text that does not mirror
/// itself (localized texts do, see TextLocalization). `root` itself stays in place.
void MirrorHorizontally(SceneObject& root);

}  // namespace vora
