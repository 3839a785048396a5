#pragma once
// The application's single entry point for input: platform events and script
// commands feed the router, and the router forwards to whichever sink is
// connected, or to the default sink while none is (the scene's input system).
#include <memory>

#include "engine/app/input_sink.hpp"
#include "engine/core/event.hpp"

namespace vora {

/// Forwards input to the connected sink, else to the default sink, else nowhere.
class InputRouter final : public InputSink {
public:
    InputRouter();

    /// Connects `sink` until the subscription ends; replaces any sink connected before.
    Connection Connect(InputSink& sink);
    /// True while a sink is connected.
    bool Connected() const { return *slot_ != nullptr; }
    /// Receives input while no sink is connected; none drops it. Must outlive the router or be reset.
    void SetDefault(InputSink* sink) { default_ = sink; }

    void PointerDown(float x, float y) override { Target().PointerDown(x, y); }
    void PointerMove(float x, float y) override { Target().PointerMove(x, y); }
    void PointerUp(float x, float y) override { Target().PointerUp(x, y); }
    void BackKey() override { Target().BackKey(); }
    void KeyDown(KeyPress press) override { Target().KeyDown(press); }
    void OtherButtonClick(float x, float y, PointerButton button) override {
        Target().OtherButtonClick(x, y, button);
    }

private:
    InputSink& Target() {
        if (*slot_) return **slot_;
        return default_ ? *default_ : null_;
    }

    NullInputSink null_;
    InputSink* default_ = nullptr;
    // Shared with the subscriptions so one that outlives the router does nothing.
    std::shared_ptr<InputSink*> slot_;
};

}  // namespace vora
