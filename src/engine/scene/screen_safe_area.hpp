#pragma once
// The part of the screen not covered by notches and rounded corners, in screen pixels (origin top
// left, y down). The platform layer reports it; until it does, the whole screen is safe.
#include <optional>

#include "engine/render/geometry.hpp"

namespace vora {

class Screen;

/// Process-wide safe area of the one screen.
class ScreenSafeArea {
public:
    /// Reported by the platform; nullopt returns to "the whole screen".
    static void Set(const std::optional<Rect>& area);
    /// The safe area clipped to the screen, or the whole screen when none was reported.
    static Rect Get(const Screen& screen);
    /// The safe area of the current engine's screen (the whole of a zero screen without one).
    static Rect Get();
};

}  // namespace vora
