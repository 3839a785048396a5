/*
 * Spreads an object's children evenly around a circle, in child order, by rewriting the anchors,
 * pivot, position and rotation of those that have a rectangle.
 */
#include "ui/utils/arc_layout.hpp"

#include <cmath>
#include <numbers>

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/rect_transform.hpp"

namespace vora {

void ArcLayout::Layout() {
    const auto children = Object().Children();
    const float count = static_cast<float>(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        auto* rect = children[i]->GetComponent<RectTransform>();
        if (!rect) continue;
        // With four children and angleOffset 90, child 1 lands at 90 - 90 = 0 degrees; a child
        // without a rectangle still uses up its slot.
        const float degrees = angleOffset - static_cast<float>(i) * 360.0f / count;
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetAnchoredPosition({radius * std::cos(radians), radius * std::sin(radians)});
        rect->SetLocalRotation(degrees - 90.0f);
    }
}

}  // namespace vora
