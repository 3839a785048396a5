#pragma once
// A window template: the builder that makes the scene objects of one window class. Templates are
// authored in code; a feature describes its window once and registers it, either in the
// factory's list when the main scene builds the factory object, or process-wide in the
// WindowTemplateLibrary (see there):
//
//   WindowTemplate::Of<NoCurrencyWindow>([](SceneObject& root) -> NoCurrencyWindow& {
//       auto& rect = *root.GetComponent<RectTransform>();   // made by the factory
//       rect.SetSizeDelta({900, 1200});
//       root.AddComponent<CanvasGroup>();
//       root.AddComponent<UiImage>().color = Color::White();
//       auto& window = root.AddComponent<NoCurrencyWindow>();
//       window.hideOnFadeClick = true;                       // authoring fields
//       ...children, a CloseWindowButton...
//       return window;
//   });
//
// The factory makes `root` (named after the class, with a RectTransform) under the window layer
// and calls the builder; the builder adds the window component of exactly that class to `root`.
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/core/type_name.hpp"
#include "engine/di/mediation_binder.hpp"
#include "engine/runtime/scene_object.hpp"
#include "ui/windows/window.hpp"

namespace vora {

class SceneManager;

/// Builds the objects of one window class.
class WindowTemplate {
public:
    /// An empty entry: skipped when templates are indexed.
    WindowTemplate() = default;

    /// The template of window class T; `build` fills the root object and returns its T.
    template <class T>
    static WindowTemplate Of(std::function<T&(SceneObject& root)> build);

    bool Empty() const { return !build_; }
    /// The window class this template makes.
    std::type_index Type() const { return type_; }
    /// The class's name as logs show it.
    const std::string& TypeName() const { return typeName_; }

    /// Makes a new window under `parent` (a root object when none); throws GeneralError for an
    /// empty template or a builder that puts the window anywhere but on the root object.
    Window& Instantiate(SceneManager& scenes, SceneObject* parent) const;
    /// Registers the window with the binder under its class, so the class's mediator starts.
    void Register(MediationBinder& binder, Window& window) const;

private:
    std::type_index type_ = typeid(void);
    std::string typeName_;
    std::function<Window&(SceneObject&)> build_;
    void (*register_)(MediationBinder&, Window&) = nullptr;
};

template <class T>
WindowTemplate WindowTemplate::Of(std::function<T&(SceneObject& root)> build) {
    static_assert(std::is_base_of_v<Window, T>, "a window template makes a Window");
    WindowTemplate made;
    made.type_ = typeid(T);
    made.typeName_ = ShortTypeName<T>();
    if (build) made.build_ = [build = std::move(build)](SceneObject& root) -> Window& { return build(root); };
    made.register_ = [](MediationBinder& binder, Window& window) {
        binder.Register(static_cast<T&>(window));
    };
    return made;
}

}  // namespace vora
