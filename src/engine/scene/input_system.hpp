#pragma once
// Pointer and key input of one engine. The platform layer feeds raw events (screen pixels, origin
// top left; mouse and touch alike); they are queued and delivered in the next Input phase of the
// frame loop, in the order they came. Each pointer event raycasts through every enabled screen
// raycaster, orders the hits (RaycastAbove: interface first, top-most canvas and element first,
// then world colliders) and sends the handler events of pointer_event.hpp to the top hit:
//   down   -> enter/exit updates, OnPointerDown;
//   move   -> enter/exit updates; while pressed, past the drag threshold OnBeginDrag, then OnDrag;
//   up     -> OnPointerUp to the press's handler, OnPointerClick when released over the press's
//             click handler without a drag, OnEndDrag after a drag; a touch then exits everything.
// Switching pointer input off releases every press (OnPointerUp, OnEndDrag, no click), exits every
// hover and drops pointer events until it is switched on again. The back key is not affected.
//
//   InputSystem input(engine);
//   input.PointerDown(0, {100, 200});   // delivered in the next frame's Input phase
#include <memory>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/scene/key_press.hpp"
#include "engine/scene/pointer_event.hpp"

namespace vora {

class Raycaster;

/// Settings of the input system.
struct InputSystemOptions {
    /// Screen pixels a press must move before it becomes a drag.
    float dragThreshold = 10.0f;
    /// Order of the delivery hook in the Input phase (after the platform's event pump at 0).
    int hookOrder = 100;
};

/// Turns raw pointer and key events into component events.
class InputSystem {
public:
    explicit InputSystem(Engine& engine, InputSystemOptions options = {});
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    /// The input system that exists now, or none.
    static InputSystem* Current();

    /// Raw events, queued for the next Input phase.
    void PointerDown(int pointerId, FPoint position, PointerKind kind = PointerKind::Touch,
                     PointerButton button = PointerButton::Primary);
    void PointerMove(int pointerId, FPoint position, PointerKind kind = PointerKind::Touch);
    void PointerUp(int pointerId, FPoint position, PointerKind kind = PointerKind::Touch);
    void KeyDown(KeyPress press);
    void KeyDown(Key key) { KeyDown(KeyPress{key}); }

    /// The global pointer switch: off releases every press and ignores pointers until on again.
    void SetPointerInputEnabled(bool enabled);
    bool PointerInputEnabled() const { return enabled_; }

    /// Fires in the Input phase for each back-key press; subscribers hear it in subscription order.
    Event<>& BackPressed() { return backPressed_; }
    /// Fires in the Input phase for each press of another key (never Key::Back), with its modifiers.
    Event<KeyPress>& KeyPressed() { return keyPressed_; }

    /// Every hit under a screen position, top first (valid until the next raycast).
    const std::vector<RaycastResult>& RaycastAll(FPoint position);
    /// The top hit, or an empty result.
    RaycastResult Raycast(FPoint position);

    /// Delivers the queued events now (the Input-phase hook does this every frame).
    void ProcessEvents();

    float DragThreshold() const { return options_.dragThreshold; }
    void SetDragThreshold(float pixels) { options_.dragThreshold = pixels; }
    /// Pointers pressed now.
    int PressedCount() const;

private:
    enum class RawType { Down, Move, Up, Key };
    struct RawEvent {
        RawType type;
        int pointerId;
        FPoint position;
        PointerKind kind;
        KeyPress key;
        PointerButton button = PointerButton::Primary;
    };
    template <typename H>
    struct Held {
        H* handler = nullptr;
        std::weak_ptr<const void> token;
        H* Get() const { return handler && !token.expired() ? handler : nullptr; }
    };
    struct PointerState {
        PointerEventData data;
        Held<PointerUpHandler> up;
        Held<PointerClickHandler> click;
        Held<DragHandler> drag;
        std::vector<Held<PointerTarget>> hovered;
    };

    PointerState& StateFor(int pointerId, PointerKind kind);
    void Deliver(const RawEvent& event);
    void Down(PointerState& state);
    void Move(PointerState& state);
    void Up(PointerState& state);
    void UpdateHover(PointerState& state, SceneObject* over);
    void Release(PointerState& state, bool click, SceneObject* over);
    void CancelAll();

    Engine& engine_;
    InputSystemOptions options_;
    std::vector<RawEvent> queue_;
    std::vector<RawEvent> delivering_;
    std::vector<PointerState> pointers_;
    std::vector<RaycastResult> results_;
    std::vector<Held<PointerTarget>> hoverScratch_;
    bool enabled_ = true;
    bool processing_ = false;
    bool cancelPending_ = false;
    Event<> backPressed_;
    Event<KeyPress> keyPressed_;
    Connection hook_;
};

}  // namespace vora
