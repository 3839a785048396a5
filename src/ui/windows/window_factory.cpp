/*
 * Indexes the window templates by exact class when the factory awakes and builds windows from that
 * index on request. A request finds the template, lets it build the window under the model's
 * window layer and, with an injector set, registers the window first and its close buttons after
 * it. CreateWindow runs the window constructor only once this has returned.
 */
#include "ui/windows/window_factory.hpp"

#include "engine/core/log.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "ui/windows/close_window_button.hpp"
#include "ui/windows/window_template_library.hpp"

namespace vora {
namespace {

/// Registers every close button of the window's hierarchy.
void RegisterCloseButtons(MediationBinder& binder, SceneObject& object) {
    for (CloseWindowButton* button : object.GetComponents<CloseWindowButton>()) {
        binder.Register(*button);
        button->RegisteredWith(binder);
    }
    for (SceneObject* child : object.Children()) RegisterCloseButtons(binder, *child);
}

}  // namespace

void WindowFactory::Awake() {
    for (const WindowTemplate& windowTemplate : windowTemplates) AddTemplate(windowTemplate);
    for (const WindowTemplate& windowTemplate : WindowTemplateLibrary::All()) AddTemplate(windowTemplate);
}

void WindowFactory::AddTemplate(const WindowTemplate& windowTemplate) {
    if (windowTemplate.Empty()) return;
    // The first template of a class wins, so a scene template takes precedence over one the
    // library holds for the same class.
    if (templateTypeMap_.count(windowTemplate.Type())) {
        Log::Error("[Windows] Window prefab of type: '" + windowTemplate.TypeName() +
                   "' already cached. Check for duplicates.");
        return;
    }
    templateTypeMap_.emplace(windowTemplate.Type(), windowTemplate);
}

Window* WindowFactory::Instantiate(std::type_index type, const std::string& typeName) {
    const auto found = templateTypeMap_.find(type);
    if (found == templateTypeMap_.end()) {
        Log::Error("[Windows] Window prefab of type: '" + typeName + "' not found.");
        return nullptr;
    }
    SceneObject* layer = windowModel ? windowModel->WindowsParent() : nullptr;
    Window& window = found->second.Instantiate(Scenes(), layer);
    // Every context binds its mediation binder; a factory no context injected makes bare windows.
    if (injector) {
        MediationBinder& binder = injector->Get<MediationBinder>();
        // Goes through the template, which knows the concrete class; here the window is only a
        // Window&.
        found->second.Register(binder, window);
        window.RegisteredWith(binder);
        RegisterCloseButtons(binder, window.Object());
    }
    return &window;
}

}  // namespace vora
