#pragma once
// For the tests that open a real window. The test environment asks SDL for its dummy video
// driver; a WindowDisplay switches the test to the X11 driver and says whether a display can be
// opened. Without one the test skips, except on CI (CI=true), where ctest runs the window tests
// on a virtual X server (xvfb-run) and a missing display is a failure:
//
//   WindowDisplay display;
//   VORA_REQUIRE_DISPLAY(display);
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace vora::testing {

class WindowDisplay {
public:
    WindowDisplay() {
        if (const char* previous = std::getenv("SDL_VIDEODRIVER")) previous_ = previous;
        setenv("SDL_VIDEODRIVER", "x11", 1);
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) {
            problem_ = "DISPLAY is not set";
        } else if (SDL_VideoInit("x11") != 0) {
            problem_ = std::string("the X11 video driver did not start: ") + SDL_GetError();
        } else {
            SDL_VideoQuit();
        }
    }
    ~WindowDisplay() {
        if (previous_)
            setenv("SDL_VIDEODRIVER", previous_->c_str(), 1);
        else
            unsetenv("SDL_VIDEODRIVER");
    }
    WindowDisplay(const WindowDisplay&) = delete;
    WindowDisplay& operator=(const WindowDisplay&) = delete;

    /// Why no window can be opened; empty when one can.
    const std::string& Problem() const { return problem_; }
    /// CI must run the window tests, not skip them.
    static bool Required() {
        const char* ci = std::getenv("CI");
        return ci && std::string(ci) == "true";
    }

private:
    std::optional<std::string> previous_;
    std::string problem_;
#if defined(__SANITIZE_ADDRESS__)
    // The system's GL driver keeps a few blocks to the end of the process and is unloaded before
    // the leak check, so its leaks cannot be suppressed by name: what is allocated on this thread
    // while a window test runs is left out of the check.
    __lsan::ScopedDisabler leaksOfTheGlDriver_;
#endif
};

}  // namespace vora::testing

/// Skips the test when no window can be opened, or fails it on CI.
#define VORA_REQUIRE_DISPLAY(display)                                                                     \
    do {                                                                                                  \
        if (!(display).Problem().empty()) {                                                               \
            if (::vora::testing::WindowDisplay::Required())                                               \
                FAIL() << "no display: " << (display).Problem() << " (ctest runs the window tests under " \
                       << "xvfb-run)";                                                                    \
            GTEST_SKIP() << "no display: " << (display).Problem();                                        \
        }                                                                                                 \
    } while (0)
