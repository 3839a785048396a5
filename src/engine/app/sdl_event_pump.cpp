/*
 * Drains SDL's queue and turns mouse, touch, key, window and app events into calls on the input
 * sink, the frame loop and the two window handlers. Raw listeners see an event first, and PumpAll
 * passes it to Handle only if the flag is still false. Down, Move and Up share source_ and
 * finger_, which record the contact that owns the primary pointer, so a press is moved and
 * released by the contact that began it. last_ keeps its latest position for the release that
 * Focus sends when focus goes away mid-press.
 */
#include "engine/app/sdl_event_pump.hpp"

#include <optional>

namespace vora {
namespace {

/// The game's key for an SDL key code, none for a key the game does not listen to.
std::optional<Key> GameKey(SDL_Keycode code) {
    // Key codes follow the keyboard layout, so letters match by what the key types, not by its
    // position. Escape is absent because Handle takes it before asking here.
    switch (code) {
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_r:
            return Key::R;
        case SDLK_h:
            return Key::H;
        case SDLK_z:
            return Key::Z;
        default:
            return std::nullopt;
    }
}

}  // namespace

SdlEventPump::SdlEventPump(InputSink& input, FrameLoop& loop) : input_(input), loop_(loop) {}

void SdlEventPump::PumpAll() {
    SDL_Event event;
    while (SDL_PollEvent(&event) == 1) {
        // Reset for each event, so one consumed event does not swallow the next.
        bool consumed = false;
        rawEvents_.Dispatch(event, consumed);
        if (!consumed) Handle(event);
    }
}

void SdlEventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
        // The mouse has no finger id; it passes 0 on down, move and up alike so that the ownership
        // test in Move and Up matches.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                Down(Source::Mouse, 0, FromMouse(event.button.x, event.button.y));
            else if (event.button.which != SDL_TOUCH_MOUSEID &&
                     (event.button.button == SDL_BUTTON_RIGHT || event.button.button == SDL_BUTTON_MIDDLE)) {
                // The whole click is delivered on the press and bypasses source_, so it works
                // while the primary pointer is down. The button's later release matches nothing
                // below.
                const FPoint at = FromMouse(event.button.x, event.button.y);
                input_.OtherButtonClick(at.x, at.y,
                                        event.button.button == SDL_BUTTON_RIGHT ? PointerButton::Secondary
                                                                                : PointerButton::Middle);
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                Move(Source::Mouse, 0, FromMouse(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                Up(Source::Mouse, 0, FromMouse(event.button.x, event.button.y));
            break;
        case SDL_FINGERDOWN:
            Down(Source::Finger, event.tfinger.fingerId, FromFinger(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            Move(Source::Finger, event.tfinger.fingerId, FromFinger(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            Up(Source::Finger, event.tfinger.fingerId, FromFinger(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_KEYDOWN:
            // SDL repeats the key-down event while a key is held; only the first counts, so
            // holding Escape sends BackKey once.
            if (event.key.repeat != 0) break;
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
                input_.BackKey();
            else if (const std::optional<Key> key = GameKey(event.key.keysym.sym))
                input_.KeyDown({*key, (event.key.keysym.mod & KMOD_SHIFT) != 0,
                                (event.key.keysym.mod & KMOD_CTRL) != 0});
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    Focus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    Focus(false);
                    break;
                // SDL sends this for size changes made by the program as well as by the user.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    if (onResize_) onResize_();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                    if (onExpose_) onExpose_();
                    break;
                default:
                    break;
            }
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            Focus(true);
            break;
        // Going to the background counts as losing focus, so a touch held at that moment is
        // released too.
        case SDL_APP_WILLENTERBACKGROUND:
            Focus(false);
            break;
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            // This only asks the loop to quit; PumpAll still goes on with the events left in the
            // queue.
            loop_.RequestQuit();
            break;
        default:
            break;
    }
}

void SdlEventPump::Down(Source source, SDL_FingerID finger, FPoint at) {
    // Only the first contact drives the pointer; a second finger or a mouse click during a touch is
    // ignored rather than teleporting the pointer.
    if (source_ != Source::None) return;
    source_ = source;
    finger_ = finger;
    last_ = at;
    input_.PointerDown(at.x, at.y);
}

void SdlEventPump::Move(Source source, SDL_FingerID finger, FPoint at) {
    // A phone has no hover, so movement counts only while the pointer is down.
    if (source_ != source || finger_ != finger) return;
    last_ = at;
    input_.PointerMove(at.x, at.y);
}

void SdlEventPump::Up(Source source, SDL_FingerID finger, FPoint at) {
    // With two fingers down, lifting the second fails this test and the press goes on. Lifting the
    // first ends it, and the second does not take over until it touches again.
    if (source_ != source || finger_ != finger) return;
    source_ = Source::None;
    last_ = at;
    input_.PointerUp(at.x, at.y);
}

void SdlEventPump::Focus(bool focused) {
    // The release of a pointer held while focus goes away may never arrive; end the press here so the
    // input system is not left with a pointer stuck down.
    if (!focused && source_ != Source::None) {
        // Cleared so that the real release, should it still arrive, fails the test in Up and sends
        // no second PointerUp.
        source_ = Source::None;
        input_.PointerUp(last_.x, last_.y);
    }
    loop_.SetFocus(focused);
}

FPoint SdlEventPump::FromMouse(int x, int y) const {
    // With a scale of 2, window point (100, 50) becomes pixel (200, 100).
    return {static_cast<float>(x) * pixelScale_, static_cast<float>(y) * pixelScale_};
}

FPoint SdlEventPump::FromFinger(float x, float y) const {
    // On an 800 x 600 screen, a finger at (0.5, 0.25) lands on pixel (400, 150).
    return {x * static_cast<float>(outputSize_.width), y * static_cast<float>(outputSize_.height)};
}

}  // namespace vora
