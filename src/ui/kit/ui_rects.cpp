/*
 * Creates child rectangles from anchors and offsets, and flips finished layouts left to right. The
 * builders differ in the anchors and offsets they work out; mirroring edits those values in place,
 * so it belongs after the layout is built, and a second pass undoes the first.
 */
#include "ui/kit/ui_rects.hpp"

#include "engine/scene/ui_text.hpp"
#include "services/localization/text_localization.hpp"

#include "engine/runtime/scene_manager.hpp"
#include "engine/runtime/scene_object.hpp"

namespace vora {

RectTransform& AddFixed(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                        Vec2 pivot) {
    SceneObject& object = parent.Scenes().CreateObject(std::move(name), &parent);
    auto& rect = object.AddComponent<RectTransform>();
    // Both anchors are one point, so the size does not follow the parent's.
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

RectTransform& AddTopBand(SceneObject& parent, std::string name, float top, float height, float margin) {
    // Offsets count upwards from the top edge: top 60 and height 120 give -180 and -60.
    return AddRect(parent, std::move(name), {0, 1}, {1, 1}, {margin, -top - height}, {-margin, -top});
}

RectTransform& AddBottomBand(SceneObject& parent, std::string name, float bottom, float height,
                             float margin) {
    return AddRect(parent, std::move(name), {0, 0}, {1, 0}, {margin, bottom}, {-margin, bottom + height});
}

RectTransform& AddColumn(SceneObject& parent, std::string name, int index, int count) {
    const float n = static_cast<float>(count);
    // Index 1 of 4 spans 0.25 to 0.5; count must be above zero.
    return AddRect(parent, std::move(name), {static_cast<float>(index) / n, 0},
                   {static_cast<float>(index + 1) / n, 1});
}

void MirrorRect(RectTransform& rect) {
    const Vec2 min = rect.AnchorMin();
    const Vec2 max = rect.AnchorMax();
    // The sides swap so that min stays below max: 0 to 0.25 becomes 0.75 to 1.
    rect.SetAnchors({1 - max.x, min.y}, {1 - min.x, max.y});
    rect.SetPivot({1 - rect.Pivot().x, rect.Pivot().y});
    rect.SetAnchoredPosition({-rect.AnchoredPosition().x, rect.AnchoredPosition().y});
}

void MirrorHorizontally(SceneObject& root) {
    for (SceneObject* child : root.Children()) {
        if (auto* rect = child->GetComponent<RectTransform>()) MirrorRect(*rect);
        // Centred text needs no change.
        if (auto* text = child->GetComponent<UiText>(); text && !child->GetComponent<TextLocalization>()) {
            if (text->alignment == TextAlign::Left)
                text->alignment = TextAlign::Right;
            else if (text->alignment == TextAlign::Right)
                text->alignment = TextAlign::Left;
        }
        // Rectangles are placed relative to their parent, so every level needs its own flip.
        MirrorHorizontally(*child);
    }
}

}  // namespace vora
