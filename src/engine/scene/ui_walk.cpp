/*
 * Walks a root canvas depth first, computing each object's placement from its parent's before
 * visiting it. WalkNode copies the parent's node, lets the object's own components change the
 * matrix, rectangle, group and canvas, calls Visit, then passes the result down to the children.
 * Masks narrow the clip for the children only, and ClipChanged reports the change on the way in
 * and out.
 */
#include "engine/scene/ui_walk.hpp"

#include "engine/scene/canvas.hpp"
#include "engine/scene/draw_context.hpp"
#include "engine/scene/rect_mask.hpp"
#include "engine/scene/rect_transform.hpp"

namespace vora {

void UiWalker::Walk(Canvas& root) {
    if (!root.IsActiveAndEnabled() || !root.IsRootCanvas() || root.IsDestroyed()) return;
    toScreen_ = root.CanvasToScreen();
    UiNode start;
    start.canvas = &root;
    // Canvas groups above the root canvas are outside the walk, so their combined state is fetched
    // here as the starting value.
    if (SceneObject* parent = root.Object().Parent()) start.group = CanvasGroup::StateOf(*parent);
    WalkNode(root.Object(), start);
}

void UiWalker::WalkNode(SceneObject& object, const UiNode& parent) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    UiNode node = parent;
    const RectTransform* rectTransform = nullptr;
    const Transform* transform = nullptr;
    bool masks = false;
    for (const auto& component : object.Components()) {
        if (component->IsDestroyed()) continue;
        Component* c = component.get();
        if (auto* canvas = dynamic_cast<Canvas*>(c)) {
            // Returns before Visit, so a disabled nested canvas hides its own object as well as
            // its whole subtree.
            if (!canvas->Enabled()) return;
            node.canvas = canvas;
        } else if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
            node.group = group->Apply(node.group);
        } else if (auto* mask = dynamic_cast<RectMask*>(c)) {
            masks = masks || mask->Enabled();
        } else if (!transform) {
            if ((transform = dynamic_cast<Transform*>(c)))
                rectTransform = dynamic_cast<const RectTransform*>(c);
        }
    }
    if (rectTransform) {
        Vec2 position;
        rectTransform->Layout(parent.rect, node.rect, position);
        // A root canvas covers the screen whatever its transform says.
        if (&object == &node.canvas->Object() && node.canvas->IsRootCanvas())
            node.matrix = Affine2D::Identity();
        else
            node.matrix = parent.matrix * Affine2D::Trs(position, rectTransform->LocalRotation(),
                                                        rectTransform->LocalScale());
    } else {
        node.rect = {};
        // Without any transform the node keeps the matrix copied from its parent.
        if (transform) node.matrix = parent.matrix * transform->LocalMatrix();
    }
    Visit(object, node);
    UiNode below = node;
    if (masks) {
        const Rect bounds = PixelBounds(toScreen_ * node.matrix, node.rect);
        // Nested masks can only shrink the clip: x ranges 0 to 100 and 50 to 200 leave 50 to 100.
        below.clip = node.clip ? Intersect(*node.clip, bounds) : bounds;
        ClipChanged(below.clip);
    }
    // Children may only change between frames; indexes keep the walk safe if one is added anyway.
    for (std::size_t i = 0; i < object.Children().size(); ++i) WalkNode(*object.Children()[i], below);
    // Restores the clip that held for this object, so that its later siblings are not cut by its
    // mask.
    if (masks) ClipChanged(node.clip);
}

}  // namespace vora
