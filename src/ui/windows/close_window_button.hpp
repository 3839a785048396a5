#pragma once
// A close button inside a window: put it on an object with a UiImage (the touch area) below the
// window's root. A click hides the window it belongs to (through CloseWindowButtonMediator).
// It hears clicks straight from the scene's pointer events.
#include "engine/di/mediation_binder.hpp"
#include "engine/di/signal.hpp"
#include "engine/runtime/behaviour.hpp"
#include "engine/scene/pointer_event.hpp"
#include "framework/core/vora_view.hpp"
#include "ui/back/back_handler.hpp"

namespace vora {

class Window;

/// Closes its parent window when clicked.
class CloseWindowButton : public Behaviour, public VoraView, public PointerClickHandler {
public:
    ~CloseWindowButton() override;

    /// Raised by every click.
    Signal<> OnClick;

    /// The first window on the button's object or above it (the scene root is not searched);
    /// looked up when the button becomes active, and again on use while none was found (a
    /// template may add the window after its buttons).
    Window* ParentWindow() const;

    void OnPointerClick(const PointerEventData& event) override;
    /// Remembers the binder the button registered with, so it leaves it before it is destroyed.
    void RegisteredWith(MediationBinder& binder) { binder_ = &binder; }

protected:
    /// Looks the parent window up once it becomes active.
    void OnEnable() override;
    void OnDestroy() override;

private:
    void LeaveContext();
    void FindParentWindow() const;

    mutable Window* parentWindow_ = nullptr;
    MediationBinder* binder_ = nullptr;
};

/// The back key on a close button: put it on the CloseWindowButton's object; while the button is
/// active and drawn on top, a back press clicks it.
class CloseWindowBackHandler : public BackHandler {
public:
    void Back() override;
};

}  // namespace vora
