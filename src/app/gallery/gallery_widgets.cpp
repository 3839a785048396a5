/*
 * Both builders assemble a control on the caller's object: they switch it off, add the visuals,
 * attach the component, fill its public fields and switch it on again. The returned reference is
 * to a component living on that object.
 */
#include "app/gallery/gallery_widgets.hpp"

#include "engine/runtime/scene_manager.hpp"
#include "ui/kit/ui_images.hpp"
#include "ui/kit/ui_labels.hpp"
#include "ui/kit/ui_rects.hpp"

namespace vora::gallery {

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
    // Kept off until the toggle's fields are set, for the same reason as in AddButton.
    object.SetActive(false);
    UiImage& background = AddPanel(object, look.inactiveColor, true);
    const float width = object.GetComponent<RectTransform>()->Size().x;
    // Leaves a 10-unit gap beside the resting knob: a width of 180 and a knob of 76 give 42, so
    // the knob's left edge lies at -80 inside a face that starts at -90.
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
