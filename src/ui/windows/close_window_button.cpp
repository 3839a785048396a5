/*
 * Turns pointer clicks and back presses into the same OnClick signal, and finds the window the
 * button belongs to by walking up its parents. A found window is cached, while a failed search is
 * repeated on the next use.
 */
#include "ui/windows/close_window_button.hpp"

#include "engine/runtime/scene_object.hpp"
#include "framework/core/action_extensions.hpp"
#include "ui/windows/window.hpp"

namespace vora {

CloseWindowButton::~CloseWindowButton() {
    LeaveContext();
}

void CloseWindowButton::OnEnable() {
    FindParentWindow();
}

Window* CloseWindowButton::ParentWindow() const {
    FindParentWindow();
    return parentWindow_;
}

void CloseWindowButton::FindParentWindow() const {
    if (parentWindow_) return;
    // The loop stops at an object without a parent before looking at it, so a window there is not
    // found.
    for (SceneObject* object = &Object(); object->Parent(); object = object->Parent()) {
        if (Window* window = object->GetComponent<Window>()) {
            parentWindow_ = window;
            return;
        }
    }
}

void CloseWindowButton::OnPointerClick(const PointerEventData& /*event*/) {
    ActionExtensions::Dispatch(OnClick);
}

void CloseWindowButton::OnDestroy() {
    LeaveContext();
}

void CloseWindowButton::LeaveContext() {
    if (binder_ && IsRegistered()) binder_->Unregister(*this);
    // Clearing the binder makes a second call, from the destructor after OnDestroy, do nothing.
    binder_ = nullptr;
}

void CloseWindowBackHandler::Back() {
    if (CloseWindowButton* button = Object().GetComponent<CloseWindowButton>())
        ActionExtensions::Dispatch(button->OnClick);
}

}  // namespace vora
