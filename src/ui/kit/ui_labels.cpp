#include "ui/kit/ui_labels.hpp"

#include "engine/runtime/scene_object.hpp"

namespace vora {

UiText& AddLabel(SceneObject& object, std::string text, float fontSize, Color color, TextAlign align) {
    auto& label = object.AddComponent<UiText>(std::move(text));
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = align;
    label.verticalAlignment = VerticalAlign::Middle;
    return label;
}

}  // namespace vora
