/*
 * Looks up the dimming layer on its own object, follows that layer's signals to switch itself on
 * and off, and turns a back press into a click on it.
 */
#include "ui/windows/window_fade_back_handler.hpp"

#include "engine/runtime/scene_object.hpp"
#include "ui/windows/window_fade.hpp"

namespace vora {

void WindowFadeBackHandler::Awake() {
    fade_ = Object().GetComponent<WindowFade>();
    if (!fade_) return;
    connections_ += fade_->OnShow.AddListener([this] { SetEnabled(true); });
    connections_ += fade_->OnHide.AddListener([this] { SetEnabled(false); });
}

void WindowFadeBackHandler::Back() {
    if (fade_) fade_->Click();
}

}  // namespace vora
