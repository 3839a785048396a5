/*
 * Turns queued pointer and key presses into handler calls on scene objects. ProcessEvents drains
 * the queue; for a pointer event, Deliver looks up the state kept for that pointer, raycasts, and
 * lets Down, Move or Up decide who hears it. A press stores its up, click and drag handlers in
 * that state, and later moves and the release go to those rather than to whatever lies under the
 * pointer by then. UpdateHover runs on each of these paths and compares the old and new chains
 * under the pointer. Handlers are held with tokens, since a callback may destroy a component
 * between events.
 */
#include "engine/scene/input_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/canvas_group.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/raycaster.hpp"

namespace vora {
namespace {

// Returns a reference to the pointer, so the constructor and destructor can assign through it.
InputSystem*& CurrentSystem() {
    static InputSystem* current = nullptr;
    return current;
}

/// A component that may hear events now: live, and active (and enabled, for behaviours).
bool Receives(const Component& component) {
    if (component.IsDestroyed()) return false;
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(&component))
        return behaviour->IsActiveAndEnabled();
    return component.Object().ActiveInHierarchy();
}

/// The first receiving component implementing H on the object or above it.
template <typename H>
H* FindHandler(SceneObject* object) {
    // Components that do not receive are skipped and the climb continues. Canvas groups are not
    // checked here, so a handler in a non-interactable group is still found and Send then drops
    // the event instead of passing it to a parent.
    for (SceneObject* o = object; o; o = o->Parent()) {
        for (const auto& component : o->Components())
            if (auto* handler = dynamic_cast<H*>(component.get()); handler && Receives(*component))
                return handler;
    }
    return nullptr;
}

/// Calls `call` on the handler when it is still there, receives and is interactable.
template <typename H, typename F>
void Send(H* handler, F&& call) {
    if (!handler) return;
    // H is a handler interface, so this cast across to Component is what allows the checks. They
    // run right before each call because an earlier callback may have disabled the component.
    if (auto* component = dynamic_cast<Component*>(handler)) {
        if (!Receives(*component) || !CanvasGroup::StateOf(component->Object()).interactable) return;
    }
    call(*handler);
}

}  // namespace

InputSystem::InputSystem(Engine& engine, InputSystemOptions options) : engine_(engine), options_(options) {
    queue_.reserve(32);
    delivering_.reserve(32);
    results_.reserve(32);
    hook_ = engine_.Loop().AddHook(
        FramePhase::Input, [this] { ProcessEvents(); }, options_.hookOrder);
    CurrentSystem() = this;
}

InputSystem::~InputSystem() {
    // A system created later may have taken the slot already; it must not be cleared then.
    if (CurrentSystem() == this) CurrentSystem() = nullptr;
}

InputSystem* InputSystem::Current() {
    return CurrentSystem();
}

void InputSystem::PointerDown(int pointerId, FPoint position, PointerKind kind, PointerButton button) {
    queue_.push_back({RawType::Down, pointerId, position, kind, KeyPress{}, button});
}
void InputSystem::PointerMove(int pointerId, FPoint position, PointerKind kind) {
    queue_.push_back({RawType::Move, pointerId, position, kind, KeyPress{}});
}
void InputSystem::PointerUp(int pointerId, FPoint position, PointerKind kind) {
    queue_.push_back({RawType::Up, pointerId, position, kind, KeyPress{}});
}
void InputSystem::KeyDown(KeyPress press) {
    // The pointer fields are only fillers: ProcessEvents handles keys before Deliver would read
    // them.
    queue_.push_back({RawType::Key, 0, {}, PointerKind::Touch, press});
}

int InputSystem::PressedCount() const {
    return static_cast<int>(std::count_if(pointers_.begin(), pointers_.end(),
                                          [](const PointerState& s) { return s.data.pressed; }));
}

// Setting the current value again does nothing. A cancel put off during delivery still happens
// when a handler switches input off and straight back on, so presses from before the switch do not
// survive it.
void InputSystem::SetPointerInputEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled) return;
    // Handlers may switch input off while an event is being delivered; release after it.
    if (processing_)
        cancelPending_ = true;
    else
        CancelAll();
}

const std::vector<RaycastResult>& InputSystem::RaycastAll(FPoint position) {
    results_.clear();
    PointerEventData probe;
    probe.position = position;
    // This is the live registry list, so the loop goes by index and rereads the size, which keeps
    // it valid if the list grows during a raycast.
    const auto& raycasters = ComponentRegistry<Raycaster>::All();
    for (std::size_t i = 0; i < raycasters.size(); ++i) {
        Raycaster* raycaster = raycasters[i];
        if (raycaster->IsDestroyed() || !raycaster->CastsFromScreen()) continue;
        raycaster->Raycast(probe, results_);
    }
    // Stable, so hits that RaycastAbove does not order keep the order in which their raycasters
    // registered.
    std::stable_sort(results_.begin(), results_.end(), RaycastAbove);
    return results_;
}

// Returns a copy, so the hit stored in a pointer's state outlives the next RaycastAll, which
// reuses results_.
RaycastResult InputSystem::Raycast(FPoint position) {
    const auto& all = RaycastAll(position);
    return all.empty() ? RaycastResult{} : all.front();
}

// A nested call from a handler returns at once, since the outer call is still walking delivering_.
void InputSystem::ProcessEvents() {
    if (processing_) return;
    processing_ = true;
    // Events queued by handlers land in the now empty queue_ and wait for the next call, so the
    // loop's vector does not change under it.
    delivering_.swap(queue_);
    for (const RawEvent& event : delivering_) {
        // Carries out a switch-off requested by the previous event's handlers before the next
        // event is seen. The flag is cleared first, so a new request made during CancelAll is
        // kept.
        if (cancelPending_) {
            cancelPending_ = false;
            CancelAll();
        }
        if (event.type == RawType::Key) {
            if (event.key.key == Key::Back)
                backPressed_.Dispatch();
            else
                keyPressed_.Dispatch(event.key);
            continue;
        }
        // Pointer events met while input is off are dropped, not saved for later.
        if (enabled_) Deliver(event);
    }
    delivering_.clear();
    // Covers a switch-off made while the last event was delivered.
    if (cancelPending_) {
        cancelPending_ = false;
        CancelAll();
    }
    processing_ = false;
}

// Id and kind together form the key, so mouse 0 and touch 0 have separate states. Adding a state
// can move the others in memory, so a reference from an earlier call must not be kept across this
// one.
InputSystem::PointerState& InputSystem::StateFor(int pointerId, PointerKind kind) {
    for (PointerState& state : pointers_)
        if (state.data.pointerId == pointerId && state.data.kind == kind) return state;
    PointerState& state = pointers_.emplace_back();
    state.data.pointerId = pointerId;
    state.data.kind = kind;
    return state;
}

void InputSystem::Deliver(const RawEvent& event) {
    PointerState& state = StateFor(event.pointerId, event.kind);
    PointerEventData& data = state.data;
    // Must come before the position is overwritten: from (100, 200) to (112, 205) gives a delta of
    // (12, 5).
    data.delta = {event.position.x - data.position.x, event.position.y - data.position.y};
    data.position = event.position;
    data.raycast = Raycast(event.position);
    switch (event.type) {
        case RawType::Down:
            // A finger may land far from where it last lifted, so that jump is not reported as
            // movement.
            data.delta = {};
            if (data.pressed) Release(state, false, nullptr);  // a lost release: never a click
            // Set after the lost release, so the old press ends with its own button.
            data.button = event.button;
            Down(state);
            break;
        case RawType::Move:
            Move(state);
            break;
        case RawType::Up:
            Up(state);
            break;
        case RawType::Key:
            break;
    }
}

void InputSystem::Down(PointerState& state) {
    PointerEventData& data = state.data;
    SceneObject* over = data.raycast.object;
    UpdateHover(state, over);
    data.pressed = true;
    data.dragging = false;
    data.pressPosition = data.position;
    data.pressRaycast = data.raycast;
    auto hold = [](auto* handler, auto& held) {
        held.handler = handler;
        held.token = handler ? handler->Token() : std::weak_ptr<const void>{};
    };
    // The three searches are separate, so up, click and drag may belong to different objects. They
    // are stored before OnPointerDown, which may rearrange the scene.
    hold(FindHandler<PointerUpHandler>(over), state.up);
    hold(FindHandler<PointerClickHandler>(over), state.click);
    hold(FindHandler<DragHandler>(over), state.drag);
    Send(FindHandler<PointerDownHandler>(over), [&](PointerDownHandler& h) { h.OnPointerDown(data); });
}

void InputSystem::Move(PointerState& state) {
    PointerEventData& data = state.data;
    UpdateHover(state, data.raycast.object);
    if (!data.pressed) return;
    if (!data.dragging) {
        const float dx = data.position.x - data.pressPosition.x;
        const float dy = data.position.y - data.pressPosition.y;
        // With a threshold of 10, a press at (100, 200) moved to (106, 208) has gone exactly 10
        // pixels and starts a drag. Once dragging is set, moving back does not end it.
        if (std::sqrt(dx * dx + dy * dy) < options_.dragThreshold) return;
        // Set even when no drag handler was found, so a long slide still rules out the click.
        data.dragging = true;
        // Only the held drag handler can hear the begin; if it does not implement BeginDragHandler
        // the cast gives null and Send ignores it.
        Send(dynamic_cast<BeginDragHandler*>(state.drag.Get()),
             [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
    }
    Send(state.drag.Get(), [&](DragHandler& h) { h.OnDrag(data); });
}

void InputSystem::Up(PointerState& state) {
    PointerEventData& data = state.data;
    // Happens when the press was cancelled before the pointer lifted: no up or click is sent.
    if (!data.pressed) {
        UpdateHover(state, data.raycast.object);
        return;
    }
    Release(state, true, data.raycast.object);
}

// Ends a press in a fixed order: up, then click or end of drag, then hover. Cancelled and lost
// presses pass click as false and no object, which rules out the click and empties the hover.
void InputSystem::Release(PointerState& state, bool click, SceneObject* over) {
    PointerEventData& data = state.data;
    data.pressed = false;
    Send(state.up.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    if (click && !data.dragging) {
        PointerClickHandler* pressed = state.click.Get();
        // Compares handlers, not hit objects, so pressing a button's label and releasing on its
        // icon still clicks the button.
        if (pressed && FindHandler<PointerClickHandler>(over) == pressed)
            Send(pressed, [&](PointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (data.dragging)
        Send(dynamic_cast<EndDragHandler*>(state.drag.Get()), [&](EndDragHandler& h) { h.OnEndDrag(data); });
    // Cleared only now, so OnPointerUp and OnEndDrag still see that the press was a drag.
    data.dragging = false;
    state.up = {};
    state.click = {};
    state.drag = {};
    // A lifted finger no longer hovers anything; the mouse still does.
    UpdateHover(state, data.kind == PointerKind::Touch || !click ? nullptr : over);
}

// Unlike FindHandler, this collects every enter or exit handler up to the root. Moving from child
// A to sibling B under panel P changes the list from A, P to B, P: A exits, B enters and P hears
// nothing.
void InputSystem::UpdateHover(PointerState& state, SceneObject* over) {
    hoverScratch_.clear();
    for (SceneObject* o = over; o; o = o->Parent()) {
        for (const auto& component : o->Components()) {
            auto* target = dynamic_cast<PointerTarget*>(component.get());
            if (!target || !Receives(*component)) continue;
            if (!dynamic_cast<PointerEnterHandler*>(target) && !dynamic_cast<PointerExitHandler*>(target))
                continue;
            hoverScratch_.push_back({target, target->Token()});
        }
    }
    auto contains = [](const std::vector<Held<PointerTarget>>& list, PointerTarget* target) {
        return std::any_of(list.begin(), list.end(),
                           [&](const Held<PointerTarget>& h) { return h.Get() == target; });
    };
    // Swap first: a handler may move the pointer's hover again through another event.
    std::vector<Held<PointerTarget>> previous;
    previous.swap(state.hovered);
    state.hovered = hoverScratch_;
    // Exits go out before enters, so the old element is left before the new one is entered.
    for (const Held<PointerTarget>& old : previous) {
        PointerTarget* target = old.Get();
        if (!target || contains(state.hovered, target)) continue;
        Send(dynamic_cast<PointerExitHandler*>(target),
             [&](PointerExitHandler& h) { h.OnPointerExit(state.data); });
    }
    for (const Held<PointerTarget>& now : state.hovered) {
        PointerTarget* target = now.Get();
        if (!target || contains(previous, target)) continue;
        Send(dynamic_cast<PointerEnterHandler*>(target),
             [&](PointerEnterHandler& h) { h.OnPointerEnter(state.data); });
    }
}

// The states themselves stay, marked as not pressed, so a late up for a cancelled press is
// recognised in Up.
void InputSystem::CancelAll() {
    for (std::size_t i = 0; i < pointers_.size(); ++i) {
        if (pointers_[i].data.pressed)
            Release(pointers_[i], false, nullptr);
        else
            UpdateHover(pointers_[i], nullptr);
    }
}

}  // namespace vora
