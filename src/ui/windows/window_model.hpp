#pragma once
// The stack of open windows in show order (the last is the top window) and the shared dimming
// layer kept directly below the top window. Bound as a single instance; Init() runs once the
// scene's window layer exists.
#include <memory>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/di/injector.hpp"
#include "engine/runtime/routine.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/tween/tween_engine.hpp"
#include "ui/motion/reduced_motion_model.hpp"
#include "ui/windows/life_token.hpp"
#include "ui/windows/window.hpp"
#include "ui/windows/window_canvas.hpp"
#include "ui/windows/window_fade.hpp"
#include "ui/windows/window_hidden_signal.hpp"
#include "ui/windows/window_shown_signal.hpp"

namespace vora {

/// Shows and hides windows and keeps the dimming layer in place.
class WindowModel {
public:
    WindowShownSignal* windowShown = nullptr;
    WindowHiddenSignal* windowHidden = nullptr;
    /// The engine every window animation and the dimming layer run on.
    TweenEngine* tweenEngine = nullptr;
    VORA_INJECT(windowShown, windowHidden, tweenEngine)
    /// The player's reduced-motion switch, handed over by the module that binds it; none: full
    /// motion.
    const ReducedMotionModel* reducedMotion = nullptr;

    WindowModel() = default;
    WindowModel(const WindowModel&) = delete;
    WindowModel& operator=(const WindowModel&) = delete;

    /// Finds the scene's WindowCanvas and WindowFade, lets a click on the fade close the top
    /// window, then hides all windows (the stack empties and the fade goes transparent).
    void Init();

    /// The top window, or none when no window is open.
    Window* GetTop();
    /// Shows the window now, or after `delay` seconds of game time (hidden until then).
    void Show(Window* window, float delay = 0.0f);
    /// Hides the top window, if any.
    void HideTopWindow();
    /// Hides the window if it is on the stack.
    void Hide(Window* window);
    /// Hides every open window that is a T (its class or a derived one).
    template <class T>
    void Hide();
    /// Hides every open window.
    void Hide();

    /// The window layer, none before Init or without a WindowCanvas.
    SceneObject* WindowsParent() const;
    /// The open windows, oldest first.
    std::vector<Window*> Windows();
    /// The scene's dimming layer, none before Init.
    WindowFade* Fade() const;

private:
    struct Entry {
        Window* window;
        std::weak_ptr<const void> alive;
    };

    static Routine ShowLater(WindowModel* model, std::weak_ptr<const void> modelAlive, Window* window,
                             std::weak_ptr<const void> windowAlive, double delay);
    static Routine DestroyLater(Window* window, std::weak_ptr<const void> windowAlive, double delay);

    void ShowNow(Window* window);
    void HideNow(Window* window);
    bool Remove(Window* window);
    /// Drops windows destroyed behind the model's back (for example by a scene load).
    void Prune();
    void RefreshFade();

    WindowCanvas* windowCanvas_ = nullptr;
    std::weak_ptr<const void> canvasAlive_;
    WindowFade* windowFade_ = nullptr;
    std::weak_ptr<const void> fadeAlive_;
    std::vector<Entry> windows_;
    Connection fadeClick_;
    LifeToken life_;
};

template <class T>
void WindowModel::Hide() {
    Prune();
    const std::vector<Entry> open = windows_;
    for (const Entry& entry : open) {
        if (!dynamic_cast<T*>(entry.window) || entry.alive.expired()) continue;
        if (Remove(entry.window)) HideNow(entry.window);
    }
    RefreshFade();
}

}  // namespace vora
