/*
 * Feeds hand-built SDL events to the pump and checks the input that reaches the sink and the focus
 * and quit state that reaches the loop. The small builders fill in the event fields, and Feed
 * passes a list to the pump in order. The pump remembers a press from one event to the next, so
 * the meaning of a move or release depends on what came before it.
 */
#include "engine/app/sdl_event_pump.hpp"

#include <gtest/gtest.h>

#include "app_test_support.hpp"
#include "engine/runtime/clock.hpp"

namespace vora {
namespace {

using test::InputRecord;

// SDL_Event is a union, so the fields must be written through the member that matches the type:
// motion for moves, button for presses and releases. Passing SDL_TOUCH_MOUSEID as which marks a
// mouse event that SDL made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
    }
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Builds key-down events only; a nonzero repeat stands for the automatic repeats of a held key.
SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event Plain(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

class SdlEventPumpTest : public ::testing::Test {
protected:
    // Mouse and touch are converted differently, so both settings are needed. A mouse position is
    // multiplied by the pixel scale, so 10, 20 becomes 20, 40. A finger position is multiplied by
    // the output size, so 0.5, 0.25 becomes 100, 100.
    SdlEventPumpTest() {
        pump.SetPixelScale(2.0f);
        pump.SetOutputSize({200, 400});
    }
    void Feed(const std::vector<SDL_Event>& events) {
        for (const SDL_Event& e : events) pump.Handle(e);
    }

    // The loop is built from the clock, and the pump from the sink and the loop, so this
    // declaration order must stay.
    ManualClock clock;
    FrameLoop loop{clock};
    test::RecordingSink sink;
    SdlEventPump pump{sink, loop};
};

TEST_F(SdlEventPumpTest, MouseAndTouchDriveOnePointerInPixels) {
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        std::vector<InputRecord> expected;
    };
    // In the focus case the last move at 6, 6 gives the release at 12, 12 when focus is lost. The
    // real button release at 7, 7 then finds no press to end and adds no record.
    const std::vector<Case> cases{
        {"left click, points scaled to pixels",
         {Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), Mouse(SDL_MOUSEMOTION, 11, 21),
          Mouse(SDL_MOUSEBUTTONUP, 12, 22)},
         {{"down", 20, 40, 0}, {"move", 22, 42, 0}, {"up", 24, 44, 0}}},
        {"hover and other buttons are not input",
         {Mouse(SDL_MOUSEMOTION, 1, 1), Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT),
          Mouse(SDL_MOUSEBUTTONUP, 1, 1, SDL_BUTTON_RIGHT)},
         {}},
        {"finger positions are fractions of the screen",
         {Finger(SDL_FINGERDOWN, 5, 0.5f, 0.25f), Finger(SDL_FINGERMOTION, 5, 0.25f, 0.5f),
          Finger(SDL_FINGERUP, 5, 1.0f, 1.0f)},
         {{"down", 100, 100, 0}, {"move", 50, 200, 0}, {"up", 200, 400, 0}}},
        {"a second finger is ignored while the first is down",
         {Finger(SDL_FINGERDOWN, 1, 0, 0), Finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f),
          Finger(SDL_FINGERMOTION, 2, 0.5f, 0.5f), Finger(SDL_FINGERUP, 2, 0.5f, 0.5f),
          Finger(SDL_FINGERUP, 1, 0, 0)},
         {{"down", 0, 0, 0}, {"up", 0, 0, 0}}},
        {"mouse events made from touches are not counted twice",
         {Finger(SDL_FINGERDOWN, 1, 0, 0),
          Mouse(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          Mouse(SDL_MOUSEBUTTONUP, 0, 0, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), Finger(SDL_FINGERUP, 1, 0, 0)},
         {{"down", 0, 0, 0}, {"up", 0, 0, 0}}},
        {"escape and the back key, repeats ignored",
         {Key(SDLK_ESCAPE), Key(SDLK_ESCAPE, 1), Key(SDLK_AC_BACK)},
         {{"back", 0, 0, 0}, {"back", 0, 0, 0}}},
        {"the keys of keyboard play with their modifiers; other keys and repeats dropped",
         {Key(SDLK_LEFT), Key(SDLK_SPACE, 0, KMOD_LSHIFT), Key(SDLK_z, 0, KMOD_RCTRL), Key(SDLK_KP_ENTER),
          Key(SDLK_a), Key(SDLK_r, 1)},
         {{"key left", 0, 0, 0},
          {"key shift+space", 0, 0, 0},
          {"key ctrl+z", 0, 0, 0},
          {"key enter", 0, 0, 0}}},
        {"losing focus ends a held press at its last place",
         {Mouse(SDL_MOUSEBUTTONDOWN, 5, 5), Mouse(SDL_MOUSEMOTION, 6, 6), Window(SDL_WINDOWEVENT_FOCUS_LOST),
          Mouse(SDL_MOUSEBUTTONUP, 7, 7), Window(SDL_WINDOWEVENT_FOCUS_GAINED)},
         {{"down", 10, 10, 0}, {"move", 12, 12, 0}, {"up", 12, 12, 0}}},
    };
    for (const Case& c : cases) {
        sink.records.clear();
        Feed(c.events);
        EXPECT_EQ(sink.records, c.expected) << c.what;
        // The cases share one pump, so a press left open here would change how the next case's
        // events are read.
        EXPECT_FALSE(pump.PointerIsDown()) << c.what;
    }
}

TEST_F(SdlEventPumpTest, FocusQuitAndResizeReachTheLoop) {
    int resized = 0;
    pump.SetResizeHandler([&] { ++resized; });
    std::vector<bool> heard;
    // The connection must be kept in a variable: as a temporary it would end at once and the
    // listener would hear nothing.
    Connection sub = loop.FocusChanged().AddListener([&](bool f) { heard.push_back(f); });

    // Window focus and the mobile foreground and background events feed the same signal: lost
    // gives false, foreground true, background false and gained true. The size change calls the
    // resize handler and adds nothing to the focus list.
    Feed({Window(SDL_WINDOWEVENT_FOCUS_LOST), Plain(SDL_APP_DIDENTERFOREGROUND),
          Plain(SDL_APP_WILLENTERBACKGROUND), Window(SDL_WINDOWEVENT_FOCUS_GAINED),
          Window(SDL_WINDOWEVENT_SIZE_CHANGED)});
    EXPECT_EQ(heard, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(resized, 1);
    EXPECT_FALSE(loop.IsQuitting());

    Feed({Plain(SDL_QUIT)});
    EXPECT_TRUE(loop.IsQuitting());
}

}  // namespace
}  // namespace vora
