/*
 * Runs a template's builder on a fresh root object and hands out the window only if it is of
 * exactly the template's class and sits on that root.
 */
#include "ui/windows/window_template.hpp"

#include "engine/core/error.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "engine/scene/rect_transform.hpp"

namespace vora {

Window& WindowTemplate::Instantiate(SceneManager& scenes, SceneObject* parent) const {
    if (!build_) throw GeneralError("[Windows] Empty window template.");
    SceneObject& root = scenes.CreateObject(typeName_, parent);
    root.AddComponent<RectTransform>();
    Window* window = nullptr;
    try {
        window = &build_(root);
    } catch (...) {
        scenes.Destroy(root);
        throw;
    }
    // The typeid of the object gives its real class, so even a derived window is refused; the
    // factory's static_cast to the requested class relies on this.
    if (&window->Object() != &root || std::type_index(typeid(*window)) != type_) {
        scenes.Destroy(root);
        throw GeneralError("[Windows] Window template of type '" + typeName_ +
                           "' must put exactly that window on its root object.");
    }
    return *window;
}

void WindowTemplate::Register(MediationBinder& binder, Window& window) const {
    if (register_) register_(binder, window);
}

}  // namespace vora
