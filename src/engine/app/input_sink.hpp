#pragma once
// Where the application shell delivers raw input: one primary pointer in screen
// pixels (origin top left, x right, y down), the device back key and the other keys the game
// listens to.
#include "engine/scene/key_press.hpp"
#include "engine/scene/pointer_event.hpp"

namespace vora {

/// Receives raw pointer and key input from the platform or a script.
class InputSink {
public:
    virtual ~InputSink() = default;

    /// The pointer touched the screen (mouse button or first finger down).
    virtual void PointerDown(float x, float y) = 0;
    /// The pointer moved while down.
    virtual void PointerMove(float x, float y) = 0;
    /// The pointer left the screen.
    virtual void PointerUp(float x, float y) = 0;
    /// The back key (Escape on desktops).
    virtual void BackKey() = 0;
    /// Another key the game listens to (never Key::Back, which comes as BackKey); a sink that plays
    /// nothing with the keyboard leaves it.
    virtual void KeyDown(KeyPress /*press*/) {}
    /// A click of the mouse's right or middle button (a press and its release at once); a sink that
    /// plays nothing with them leaves it.
    virtual void OtherButtonClick(float /*x*/, float /*y*/, PointerButton /*button*/) {}
};

/// Drops all input.
class NullInputSink final : public InputSink {
public:
    void PointerDown(float, float) override {}
    void PointerMove(float, float) override {}
    void PointerUp(float, float) override {}
    void BackKey() override {}
    void KeyDown(KeyPress) override {}
};

}  // namespace vora
