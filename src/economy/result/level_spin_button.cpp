/*
 * Stores whether the spin is free and hides or shows the button through its CanvasGroup, leaving
 * the object active; without that component the interactable state changes nothing.
 */
#include "economy/result/level_spin_button.hpp"

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/canvas_group.hpp"

namespace vora {

void LevelSpinButton::SetData(bool spinFree) {
    isSpinFree = spinFree;
    if (adIcon) adIcon->SetActive(!spinFree);
}

void LevelSpinButton::SetInteractable(bool interactable) {
    if (auto* group = Object().GetComponent<CanvasGroup>()) {
        group->alpha = interactable ? 1.0f : 0.0f;
        group->interactable = interactable;
        group->blocksRaycasts = interactable;
    }
}

}  // namespace vora
