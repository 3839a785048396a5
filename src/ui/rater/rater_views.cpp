/*
 * Searches upwards from the button's own object, so the nearest window wins over one further out.
 */
#include "ui/rater/rater_views.hpp"

#include "engine/runtime/scene_object.hpp"

namespace vora {

Window* CloseRaterWindowButton::ParentWindow() const {
    for (const SceneObject* object = &Object(); object && object->Parent(); object = object->Parent())
        if (Window* window = object->GetComponent<Window>()) return window;
    return nullptr;
}

}  // namespace vora
