#pragma once
// Makes windows from their templates, chosen by exact class:
//
//   factory.CreateWindow<NoCurrencyWindow>().Show();
//   factory.CreateWindow<ResultWindow>(ResultWindowConstructor(winData)).Show();
//
// The factory is an object of the main scene; the scene builder passes it the templates it knows
// (WindowTemplateLibrary adds the process-wide ones) and WindowModule binds and injects it.
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/di/injector.hpp"
#include "engine/runtime/behaviour.hpp"
#include "framework/core/vora_view.hpp"
#include "ui/windows/iwindow_constructor.hpp"
#include "ui/windows/window_factory_data.hpp"
#include "ui/windows/window_model.hpp"
#include "ui/windows/window_template.hpp"

namespace vora {

/// Creates windows from the templates indexed by class.
class WindowFactory : public Behaviour, public VoraView {
public:
    WindowModel* windowModel = nullptr;
    Injector* injector = nullptr;
    VORA_INJECT(windowModel, injector)

    /// The scene's own templates (authoring data), indexed before the library's.
    explicit WindowFactory(std::vector<WindowTemplate> windowTemplates = {})
        : windowTemplates(std::move(windowTemplates)) {}

    std::vector<WindowTemplate> windowTemplates;

    /// A new T as its template made it.
    template <class T>
    WindowFactoryData<T> CreateWindow() {
        return CreateWindow<T, NullWindowConstructor<T>>();
    }
    /// A new T filled by a new U.
    template <class T, class U>
    WindowFactoryData<T> CreateWindow() {
        static_assert(std::is_default_constructible_v<U>,
                      "the constructor needs a parameterless constructor");
        return CreateWindow<T, U>(U());
    }
    /// A new T filled by `constructor` (injected first); no window when T has no template.
    template <class T, class U>
    WindowFactoryData<T> CreateWindow(U constructor);

    /// Whether a template is indexed under exactly this class.
    bool HasTemplate(std::type_index type) const { return templateTypeMap_.count(type) != 0; }

protected:
    /// Indexes the templates: the own list first, then the library's.
    void Awake() override;

private:
    void AddTemplate(const WindowTemplate& windowTemplate);
    /// Makes the window of exactly `type` under the window layer and registers its views; none
    /// (and the error logged) without a template.
    Window* Instantiate(std::type_index type, const std::string& typeName);

    std::unordered_map<std::type_index, WindowTemplate> templateTypeMap_;
};

template <class T, class U>
WindowFactoryData<T> WindowFactory::CreateWindow(U constructor) {
    static_assert(std::is_base_of_v<Window, T>, "windows derive from Window");
    static_assert(std::is_base_of_v<IWindowConstructor<T>, U>, "the constructor is an IWindowConstructor<T>");
    T* window = static_cast<T*>(Instantiate(typeid(T), ShortTypeName<T>()));
    if (window) {
        if (injector) injector->InjectInto(constructor);
        constructor.Construct(*window);
    }
    return WindowFactoryData<T>(window, windowModel);
}

}  // namespace vora
