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

void InputSystemSink::BackKey() {
    input_.KeyDown(Key::Back);
}

void InputSystemSink::KeyDown(KeyPress press) {
    input_.KeyDown(press);
}

}  // namespace vora
