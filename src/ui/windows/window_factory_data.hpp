#pragma once
// What WindowFactory::CreateWindow hands back: the new window (or none) and the model to show it.
#include <memory>

#include "ui/windows/window_model.hpp"

namespace vora {

/// A created window, not yet on the stack.
template <class T>
class WindowFactoryData {
public:
    WindowFactoryData(T* window, WindowModel* windowModel)
        : window(window),
          windowModel(windowModel),
          alive_(window ? window->LifeWatch() : std::weak_ptr<const void>()) {}

    T* window;
    WindowModel* windowModel;

    /// The window, or none when there is none (no template) or it has been destroyed.
    T* Instance() const { return window && !alive_.expired() ? window : nullptr; }
    /// Puts the window on the stack (after `delay` seconds of game time); does nothing without one.
    void Show(float delay = 0.0f) const {
        if (T* shown = Instance(); shown && windowModel) windowModel->Show(shown, delay);
    }

private:
    std::weak_ptr<const void> alive_;
};

}  // namespace vora
