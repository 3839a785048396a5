#pragma once
// A walk over one root canvas in hierarchy (drawing) order that lays each element out on the way
// down: the render pass draws with it and the graphic raycaster hit-tests with it, so both always
// agree on placement, canvas groups, disabled sub-canvases and masks.
#include <optional>

#include "engine/render/geometry.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/affine2d.hpp"
#include "engine/scene/canvas_group.hpp"

namespace vora {

class Canvas;

/// One visited object: where it is and what applies to it.
struct UiNode {
    /// The object's space to canvas space.
    Affine2D matrix;
    /// The object's rectangle in its space (empty without a RectTransform).
    Rect2D rect;
    CanvasGroup::State group;
    /// The nearest canvas: the object's own or the one above it.
    Canvas* canvas = nullptr;
    /// Screen-pixel clip of the masks above (not the object's own mask).
    std::optional<Rect> clip;
};

/// Visits the active objects of a root canvas, parents before children, siblings in order.
class UiWalker {
public:
    virtual ~UiWalker() = default;
    /// Walks the canvas's subtree; does nothing for an inactive, disabled or nested canvas.
    void Walk(Canvas& root);

protected:
    virtual void Visit(SceneObject& object, const UiNode& node) = 0;
    /// The clip changed on the way down into a mask or back up out of one.
    virtual void ClipChanged(const std::optional<Rect>& /*clip*/) {}
    /// Canvas space to screen pixels of the canvas being walked.
    const Affine2D& CanvasToScreen() const { return toScreen_; }

private:
    void WalkNode(SceneObject& object, const UiNode& parent);

    Affine2D toScreen_;
};

}  // namespace vora
