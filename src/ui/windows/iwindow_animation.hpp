#pragma once
// The show and hide animation a window owns.

namespace vora {

/// Plays a window's entrance and exit.
class IWindowAnimation {
public:
    virtual ~IWindowAnimation() = default;
    /// Starts the entrance; returns its length in seconds.
    virtual float Show() = 0;
    /// Starts the exit; returns its length in seconds (the window is destroyed after it).
    virtual float Hide() = 0;
    /// With `reduced`, the next entrance and exit only fade (no slide, stretch or bounce), for a
    /// player who asked for reduced motion; animations without motion ignore it.
    virtual void SetReducedMotion(bool reduced) { (void)reduced; }
};

}  // namespace vora
