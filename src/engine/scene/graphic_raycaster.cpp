/*
 * Walks the tree of a root canvas, gives each graphic a depth and appends a hit for those the
 * pointer touches. Canvases nested under one root share the numbering, while each raycaster
 * reports only the graphics whose nearest canvas carries it. The walk also notes the depth and
 * pointer pixel of one chosen picture, so that a derived raycaster can slot foreign hits in at
 * that place.
 */
#include "engine/scene/graphic_raycaster.hpp"

#include <cmath>

#include "engine/scene/canvas.hpp"
#include "engine/scene/graphic.hpp"
#include "engine/scene/ui_walk.hpp"

namespace vora {
namespace {

/// Hit-tests the graphics of one canvas and numbers every graphic in drawing order.
class HitWalker final : public UiWalker {
public:
    HitWalker(const GraphicRaycaster& owner, const PointerEventData& event,
              std::vector<RaycastResult>& results, const Graphic* picture, Raycaster* module,
              int sortingOrder, double base)
        : owner_(owner),
          event_(event),
          results_(results),
          picture_(picture),
          module_(module),
          sortingOrder_(sortingOrder),
          base_(base) {}

    // Negative means the walk never met the picture; real depths start above base and are
    // positive.
    double pictureDepth = -1.0;
    std::optional<FPoint> picturePointer;

protected:
    void Visit(SceneObject& object, const UiNode& node) override {
        for (const auto& component : object.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic || component->IsDestroyed()) continue;
            // The count advances before any test, so disabled or foreign graphics use up a number
            // too. Otherwise two raycasters under the same root would number the same tree
            // differently and their hits could not be ordered against each other.
            const double depth = base_ + static_cast<double>(++index_);
            if (graphic == picture_) pictureDepth = depth;
            if (!graphic->Enabled() || !graphic->raycastTarget || !node.group.blocksRaycasts) continue;
            // The walk starts at the root, so graphics of other canvases in the tree arrive here
            // as well; without this check several raycasters would report the same graphic.
            if (node.canvas->Object().GetComponent<GraphicRaycaster>() != &owner_) continue;
            if (node.clip && !node.clip->Contains(event_.position)) continue;
            const Vec2 canvasPoint = CanvasToScreen().Inverse().Apply({event_.position.x, event_.position.y});
            // The pointer goes from screen to canvas to element space, so HitTest can compare with
            // the unrotated rectangle.
            const Vec2 local = node.matrix.Inverse().Apply(canvasPoint);
            if (!graphic->HitTest(local, node.rect)) continue;
            if (graphic == picture_) picturePointer = PicturePixel(node, local);
            results_.push_back({&object, module_, 1, sortingOrder_, depth, canvasPoint});
        }
    }

private:
    // `local` (inside the picture's rectangle, y up) in the picture's pixels, y down.
    FPoint PicturePixel(const UiNode& node, Vec2 local) const {
        const Affine2D toScreen = CanvasToScreen() * node.matrix;
        const Vec2 topLeft = toScreen.Apply({node.rect.x, node.rect.y + node.rect.height});
        const Vec2 topRight = toScreen.Apply({node.rect.x + node.rect.width, node.rect.y + node.rect.height});
        const Vec2 bottomLeft = toScreen.Apply({node.rect.x, node.rect.y});
        // Measuring the mapped edges gives the drawn size in pixels even when the picture is
        // rotated.
        const float width = std::hypot(topRight.x - topLeft.x, topRight.y - topLeft.y);
        const float height = std::hypot(bottomLeft.x - topLeft.x, bottomLeft.y - topLeft.y);
        // For a rectangle from x = -100 with width 200, local x = 50 gives u = 0.75; drawn 400
        // pixels wide, that is pixel 300. An empty side yields 0 instead of dividing by zero.
        const float u = node.rect.width > 0 ? (local.x - node.rect.x) / node.rect.width : 0.0f;
        const float v =
            node.rect.height > 0 ? (node.rect.y + node.rect.height - local.y) / node.rect.height : 0.0f;
        return {u * width, v * height};
    }

    const GraphicRaycaster& owner_;
    const PointerEventData& event_;
    std::vector<RaycastResult>& results_;
    const Graphic* picture_;
    Raycaster* module_;
    int sortingOrder_;
    double base_;
    int index_ = 0;
};

// Canvases of equal sorting order stack by creation; a canvas never has this many graphics.
constexpr double kCanvasDepthSpan = 1e6;

}  // namespace

Canvas* GraphicRaycaster::RootCanvas() const {
    Canvas* canvas = Object().GetComponent<Canvas>();
    return canvas ? canvas->RootCanvas() : nullptr;
}

void GraphicRaycaster::Raycast(const PointerEventData& event, std::vector<RaycastResult>& results) {
    RaycastCanvas(event, results, nullptr);
}

GraphicRaycaster::PictureHit GraphicRaycaster::RaycastCanvas(const PointerEventData& event,
                                                             std::vector<RaycastResult>& results,
                                                             const Graphic* picture) {
    Canvas* root = RootCanvas();
    if (!root) return {};
    // Each canvas gets its own depth band: sequence 3 starts at 3,000,000 and its first graphic
    // has depth 3,000,001.
    const double base = static_cast<double>(root->Sequence()) * kCanvasDepthSpan;
    HitWalker walker(*this, event, results, picture, this, root->sortingOrder, base);
    walker.Walk(*root);
    // Without a picture, base is returned, which is just below the first graphic at base + 1.
    return {walker.pictureDepth >= 0 ? walker.pictureDepth : base, walker.picturePointer};
}

}  // namespace vora
