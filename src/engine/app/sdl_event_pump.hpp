#pragma once
// Turns SDL events into the application's terms: pointer and back-key input,
// focus changes, quit requests and screen resizes. Mouse and touch drive one
// primary pointer; mouse events SDL synthesises from touches are ignored so a
// touch is not seen twice.
#include <SDL.h>

#include <cstdint>
#include <functional>

#include "engine/app/input_sink.hpp"
#include "engine/core/event.hpp"
#include "engine/render/geometry.hpp"
#include "engine/runtime/frame_loop.hpp"

namespace vora {

/// Reads SDL's event queue once a frame and dispatches what it finds.
class SdlEventPump {
public:
    using ResizeHandler = std::function<void()>;

    SdlEventPump(InputSink& input, FrameLoop& loop);

    /// Drawable pixels per window point; mouse positions are multiplied by it.
    void SetPixelScale(float scale) { pixelScale_ = scale; }
    /// Size of the screen in pixels; finger positions (0..1 of the window) are scaled to it.
    void SetOutputSize(Size size) { outputSize_ = size; }
    /// Called when the window's size changed.
    void SetResizeHandler(ResizeHandler handler) { onResize_ = std::move(handler); }
    /// Called when the window's picture must be drawn again (exposed, shown, restored).
    void SetExposeHandler(ResizeHandler handler) { onExpose_ = std::move(handler); }

    /// Sees every event before it is handled; a listener that sets the flag keeps the event from
    /// the pointer (a tool window over the scene, for example).
    Event<const SDL_Event&, bool&>& RawEvents() { return rawEvents_; }

    /// Handles every queued event.
    void PumpAll();
    /// Handles one event.
    void Handle(const SDL_Event& event);

    /// True while the primary pointer is down.
    bool PointerIsDown() const { return source_ != Source::None; }

private:
    enum class Source { None, Mouse, Finger };

    void Down(Source source, SDL_FingerID finger, FPoint at);
    void Move(Source source, SDL_FingerID finger, FPoint at);
    void Up(Source source, SDL_FingerID finger, FPoint at);
    void Focus(bool focused);
    FPoint FromMouse(int x, int y) const;
    FPoint FromFinger(float x, float y) const;

    InputSink& input_;
    FrameLoop& loop_;
    Event<const SDL_Event&, bool&> rawEvents_;
    ResizeHandler onResize_;
    ResizeHandler onExpose_;
    float pixelScale_ = 1.0f;
    Size outputSize_;
    Source source_ = Source::None;
    SDL_FingerID finger_ = 0;
    FPoint last_;
};

}  // namespace vora
