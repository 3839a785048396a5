/*
 * Finds its text element at creation, keeping one that is already set, and ignores new text when
 * there is none.
 */
#include "gameplay/hud/level_number_view.hpp"

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/ui_text.hpp"

namespace vora {

void LevelNumberView::Awake() {
    if (!text) text = Object().GetComponent<UiText>();
    SceneView::Awake();
}

void LevelNumberView::SetText(const std::string& value) {
    if (text) text->text = value;
}

}  // namespace vora
