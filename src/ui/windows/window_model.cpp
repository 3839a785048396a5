/*
 * Keeps the stack of open windows, the last entry on top, and takes each window from its entrance
 * to its destruction. Showing pushes the window, places it in the layer, starts its animation and
 * refreshes the dimming layer; hiding removes it from the stack first and destroys its object once
 * the exit has had its time. Windows, canvas and dimming layer are raw pointers paired with weak
 * watches, because the scene can destroy them independently. Init has to run first, as it finds
 * the canvas and the layer.
 */
#include "ui/windows/window_model.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/runtime/engine.hpp"
#include "framework/utils/frame_routine_runner.hpp"
#include "ui/windows/sibling_order.hpp"

namespace vora {

void WindowModel::Init() {
    Engine* engine = Engine::Current();
    windowCanvas_ = engine ? engine->Scenes().FindObjectOfType<WindowCanvas>(true) : nullptr;
    windowFade_ = engine ? engine->Scenes().FindObjectOfType<WindowFade>(true) : nullptr;
    if (!windowCanvas_) Log::Error("[Windows] No WindowCanvas in the scene.");
    if (!windowFade_) Log::Error("[Windows] No WindowFade in the scene.");
    canvasAlive_ = windowCanvas_ ? windowCanvas_->LifeWatch() : std::weak_ptr<const void>();
    fadeAlive_ = windowFade_ ? windowFade_->LifeWatch() : std::weak_ptr<const void>();
    if (WindowFade* fade = Fade()) {
        fade->SetTweenEngine(tweenEngine);
        fadeClick_ = fade->OnClick.AddListener([this] { HideTopWindow(); });
    }
    // Even with an empty stack this refreshes the dimming layer with a count of 0, so it starts
    // out faded.
    Hide();
}

Window* WindowModel::GetTop() {
    Prune();
    return windows_.empty() ? nullptr : windows_.back().window;
}

void WindowModel::Show(Window* window, float delay) {
    if (!window) return;
    if (delay > 0.0f) {
        // The window stays inactive during the delay and joins the stack only in ShowNow.
        window->Object().SetActive(false);
        FrameRoutineRunner::Run(ShowLater(this, life_.Watch(), window, window->LifeWatch(), delay));
        return;
    }
    ShowNow(window);
}

Routine WindowModel::ShowLater(WindowModel* model, std::weak_ptr<const void> modelAlive, Window* window,
                               std::weak_ptr<const void> windowAlive, double delay) {
    co_await WaitForSeconds(delay);
    // The model or the window may have died during the wait, so both are checked before either
    // pointer is used.
    if (modelAlive.expired() || windowAlive.expired()) co_return;
    model->ShowNow(window);
}

void WindowModel::ShowNow(Window* window) {
    if (!window) return;
    window->Object().SetActive(true);
    if (CanvasGroup* group = window->GetCanvasGroup()) {
        group->interactable = true;
        group->blocksRaycasts = true;
    }
    Prune();
    windows_.push_back({window, window->LifeWatch()});
    if (SceneObject* layer = WindowsParent()) {
        // Back into the layer, on top of everything in it; the local placement stays.
        if (window->Object().Parent() != layer)
            window->Object().SetParent(layer);
        else
            SetAsLastSibling(window->Object());
    }
    // The engine must be set before AnimateShow, which may create the default animation, and that
    // throws without one.
    window->SetTweenEngine(tweenEngine);
    window->SetReducedMotion(reducedMotion && reducedMotion->ReducedMotion());
    window->AnimateShow();
    // Comes after the push and the placement, since the dimming layer is positioned relative to
    // the new top window.
    RefreshFade();
    if (windowShown) windowShown->Dispatch(window);
}

void WindowModel::HideTopWindow() {
    if (Window* top = GetTop()) Hide(top);
}

void WindowModel::Hide(Window* window) {
    Prune();
    // A window no longer on the stack stops here, so a second hide cannot start another exit or
    // another destruction.
    if (!window || !Remove(window)) return;
    HideNow(window);
    RefreshFade();
}

void WindowModel::Hide() {
    Prune();
    // Listeners of the hidden signal may open new windows meanwhile; those stay on the stack.
    const std::vector<Entry> open = windows_;
    // Works on a copy: with A and B open, if a listener opens C while A is hidden, the loop still
    // covers just A and B, and C stays.
    for (const Entry& entry : open) {
        if (entry.alive.expired()) continue;
        // Remove fails for a window that a listener has already hidden during this loop, which is
        // then skipped.
        if (Remove(entry.window)) HideNow(entry.window);
    }
    RefreshFade();
}

void WindowModel::HideNow(Window* window) {
    window->SetTweenEngine(tweenEngine);
    // The switch may have changed while the window was open (the settings window's own).
    window->SetReducedMotion(reducedMotion && reducedMotion->ReducedMotion());
    const float seconds = window->AnimateHide();
    // The default animation returns 0.3, so the object lives that long for its exit; a length of 0
    // needs no routine.
    if (seconds > 0.0f)
        FrameRoutineRunner::Run(DestroyLater(window, window->LifeWatch(), seconds));
    else
        window->Object().Scenes().Destroy(window->Object());
    if (windowHidden) windowHidden->Dispatch(window);
}

Routine WindowModel::DestroyLater(Window* window, std::weak_ptr<const void> windowAlive, double delay) {
    co_await WaitForSeconds(delay);
    // The window may already have been destroyed during the wait, for instance along with its
    // scene.
    if (windowAlive.expired()) co_return;
    window->Object().Scenes().Destroy(window->Object());
}

bool WindowModel::Remove(Window* window) {
    const auto it = std::find_if(windows_.begin(), windows_.end(),
                                 [window](const Entry& entry) { return entry.window == window; });
    if (it == windows_.end()) return false;
    windows_.erase(it);
    return true;
}

void WindowModel::Prune() {
    // The order of the remaining entries is kept: A, dead B, C becomes A, C, with C still on top.
    std::erase_if(windows_, [](const Entry& entry) { return entry.alive.expired(); });
}

void WindowModel::RefreshFade() {
    Prune();
    if (WindowFade* fade = Fade())
        fade->Refresh(static_cast<int>(windows_.size()), windows_.empty() ? nullptr : windows_.back().window);
}

SceneObject* WindowModel::WindowsParent() const {
    return windowCanvas_ && !canvasAlive_.expired() ? &windowCanvas_->WindowParent() : nullptr;
}

std::vector<Window*> WindowModel::Windows() {
    Prune();
    std::vector<Window*> open;
    open.reserve(windows_.size());
    for (const Entry& entry : windows_) open.push_back(entry.window);
    return open;
}

WindowFade* WindowModel::Fade() const {
    return windowFade_ && !fadeAlive_.expired() ? windowFade_ : nullptr;
}

}  // namespace vora
