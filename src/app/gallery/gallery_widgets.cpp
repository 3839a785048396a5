#include "app/gallery/gallery_widgets.hpp"

#include "engine/runtime/scene_manager.hpp"

namespace vora::gallery {

RectTransform& AddTopBand(SceneObject& parent, const std::string& name, float top, float height,
                          float margin) {
    return AddRect(parent, name, {0, 1}, {1, 1}, {margin, -top - height}, {-margin, -top});
}

RectTransform& AddBottomBand(SceneObject& parent, const std::string& name, float bottom, float height,
                             float margin) {
    return AddRect(parent, name, {0, 0}, {1, 0}, {margin, bottom}, {-margin, bottom + height});
}

UiImage& AddPanel(SceneObject& object, Color color, bool catchesRays) {
    auto& image = object.AddComponent<UiImage>();
    image.color = color;
    image.raycastTarget = catchesRays;
    return image;
}

UiImage& AddPicture(SceneObject& object, const SpriteSource& sprites, const std::string& sprite, int pixels,
                    Color tint) {
    auto& image = object.AddComponent<UiImage>();
    if (sprites) image.sprite.texture = sprites(sprite, pixels);
    image.preserveAspect = true;
    image.color = tint;
    image.raycastTarget = false;
    return image;
}

UiText& AddLabel(SceneObject& object, const std::string& text, float fontSize, Color color, TextAlign align,
                 bool rightToLeft) {
    auto& label = object.AddComponent<UiText>(text);
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = align;
    label.verticalAlignment = VerticalAlign::Middle;
    label.rightToLeft = rightToLeft;
    return label;
}

VoraButton& AddButton(SceneObject& object, const ButtonLook& look) {
    // The button reads its authoring fields when it wakes, so it is set up inactive.
    object.SetActive(false);
    UiImage& face = AddPanel(object, look.face, true);
    RectTransform& text = AddStretched(object, "Label");
    AddLabel(text.Object(), look.label, look.fontSize, look.labelColor);
    auto& button = object.AddComponent<VoraButton>();
    button.cta = look.cta;
    button.ctaTarget = &face;
    object.SetActive(true);
    return button;
}

VoraToggle& AddToggle(SceneObject& object, const ToggleLook& look) {
    object.SetActive(false);
    UiImage& background = AddPanel(object, look.inactiveColor, true);
    const float width = object.GetComponent<RectTransform>()->Size().x;
    const float travel = (width - look.knobSize) / 2.0f - 10.0f;
    RectTransform& knob =
        AddRect(object, "Knob", {0.5f, 0.5f}, {0.5f, 0.5f}, {-look.knobSize / 2, -look.knobSize / 2},
                {look.knobSize / 2, look.knobSize / 2});
    knob.SetAnchoredPosition({-travel, 0});
    AddPanel(knob.Object(), look.knobColor);
    auto& toggle = object.AddComponent<VoraToggle>();
    toggle.background = &background;
    toggle.button = &knob;
    toggle.toggleOnClick = true;
    toggle.activeColor = look.activeColor;
    toggle.inactiveColor = look.inactiveColor;
    object.SetActive(true);
    return toggle;
}

}  // namespace vora::gallery
