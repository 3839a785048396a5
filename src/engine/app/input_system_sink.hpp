#pragma once
// Feeds the shell's input into the scene's input system: the primary pointer is
// pointer 0, a touch (the game is played with one finger; the mouse stands in for it).
#include "engine/app/input_sink.hpp"
#include "engine/scene/input_system.hpp"

namespace vora {

/// An InputSink in front of an InputSystem.
class InputSystemSink final : public InputSink {
public:
    /// Id of the one pointer the shell reports.
    static constexpr int kPointerId = 0;
    /// Id of the right and middle buttons' clicks.
    static constexpr int kOtherButtonPointerId = 1;

    explicit InputSystemSink(InputSystem& input) : input_(input) {}

    void PointerDown(float x, float y) override;
    void PointerMove(float x, float y) override;
    void PointerUp(float x, float y) override;
    void BackKey() override;
    void KeyDown(KeyPress press) override;
    /// A press and release of its own pointer, so the primary pointer's press is left alone.
    void OtherButtonClick(float x, float y, PointerButton button) override;

private:
    InputSystem& input_;
};

}  // namespace vora
