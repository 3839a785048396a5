/*
 * Adds text components and sets their content, either literally or through a localization
 * component on the same object. A localized label starts as a plain one holding its key.
 */
#include "ui/kit/ui_labels.hpp"

#include "engine/runtime/scene_object.hpp"
#include "services/localization/text_localization.hpp"

namespace vora {

UiText& AddLabel(SceneObject& object, std::string text, float fontSize, Color color, TextAlign align) {
    auto& label = object.AddComponent<UiText>(std::move(text));
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = align;
    label.verticalAlignment = VerticalAlign::Middle;
    return label;
}

void SetTextKey(UiText& label, std::string key, std::vector<std::string> arguments) {
    // The lookup goes by object, not by label, which is why a localized object should carry a
    // single text.
    if (auto* localization = label.Object().GetComponent<TextLocalization>())
        localization->SetKey(std::move(key), std::move(arguments));
    else
        label.text = std::move(key);
}

UiText& AddLocalizedLabel(SceneObject& object, std::string key, float fontSize, Color color,
                          TextAlign align) {
    UiText& label = AddLabel(object, std::move(key), fontSize, color, align);
    object.AddComponent<TextLocalization>();
    return label;
}

}  // namespace vora
