#pragma once
// What a render device that draws into a window tells the application about that window: how its
// points map to drawable pixels and the density of the display it is on. Off-screen devices have
// no window (RenderDevice::Window is nullptr), so callers never ask which driver they hold.
#include <optional>

#include "engine/render/geometry.hpp"

namespace vora {

/// The window of a render device.
class RenderWindow {
public:
    /// Window size in screen points.
    virtual Size WindowSize() const = 0;
    /// Drawable pixels per point (1 without high-DPI); maps pointer positions to pixels.
    virtual float PixelScale() const = 0;
    /// Dots per inch of the display the window is on, when the platform knows it.
    virtual std::optional<float> DisplayDpi() const = 0;

protected:
    ~RenderWindow() = default;
};

}  // namespace vora
