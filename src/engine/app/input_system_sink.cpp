/*
 * Forwards each shell call straight to the scene's input system, adding the pointer id and kind
 * that the shell leaves out.
 */
#include "engine/app/input_system_sink.hpp"

namespace vora {

void InputSystemSink::PointerDown(float x, float y) {
    input_.PointerDown(kPointerId, {x, y}, PointerKind::Touch);
}

void InputSystemSink::PointerMove(float x, float y) {
    input_.PointerMove(kPointerId, {x, y}, PointerKind::Touch);
}

void InputSystemSink::PointerUp(float x, float y) {
    input_.PointerUp(kPointerId, {x, y}, PointerKind::Touch);
}

void InputSystemSink::OtherButtonClick(float x, float y, PointerButton button) {
    // Down and up go out within one call, so this second pointer is not left held between events.
    input_.PointerDown(kOtherButtonPointerId, {x, y}, PointerKind::Mouse, button);
    input_.PointerUp(kOtherButtonPointerId, {x, y}, PointerKind::Mouse);
}

void InputSystemSink::BackKey() {
    input_.KeyDown(Key::Back);
}

void InputSystemSink::KeyDown(KeyPress press) {
    input_.KeyDown(press);
}

}  // namespace vora
