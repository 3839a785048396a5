#pragma once
// The drawing interface every backend implements. Drivers are chosen by name (RenderDrivers):
//   "window"   - an SDL window with the accelerated renderer (play; the default),
//   "headless" - SDL's software renderer on an off-screen surface (tests, screenshots),
//   "null"     - draws nothing.
// Coordinates are pixels of the current target, x right, y down.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/driver_registry.hpp"
#include "engine/render/color.hpp"
#include "engine/render/geometry.hpp"
#include "engine/render/image.hpp"
#include "engine/render/render_window.hpp"
#include "engine/render/texture.hpp"

namespace vora {

/// How a draw combines with what is already in the target.
enum class BlendMode {
    Normal,    ///< alpha blending
    Additive,  ///< adds colour times alpha (glows)
    Replace,   ///< overwrites colour and alpha
};

/// Mirroring of a textured quad; values combine as bit flags.
enum class Flip : std::uint8_t { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

/// Everything about a textured quad besides the texture and the destination.
struct DrawParams {
    /// Multiplies the texture's colour and alpha.
    Color tint = Color::White();
    /// Degrees, clockwise on screen.
    double angle = 0;
    /// Rotation centre relative to the destination's top-left corner; the centre when unset.
    std::optional<FPoint> pivot{};
    BlendMode blend = BlendMode::Normal;
    Flip flip = Flip::None;
    /// Part of the texture to draw in texture pixels; the whole texture when unset.
    std::optional<Rect> source{};
};

/// Settings for creating a device; which apply depends on the driver.
struct RenderDeviceOptions {
    /// Window size in screen points, or the headless picture size in pixels. Portrait by default.
    int width = 540;
    int height = 960;
    /// Window title (window driver).
    std::string title{};
    bool vsync = true;
    /// Creates the window hidden (window driver).
    bool hidden = false;
    /// SDL render driver to ask for ("opengl", "opengles2"); empty leaves the choice to SDL.
    std::string rendererHint{};
};

/// Draw calls counted since the last Present.
struct FrameStats {
    int drawCalls = 0;
    long long framesPresented = 0;
};

/// A drawing backend. Main thread only.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    /// The driver name this device was created under.
    virtual std::string_view DriverName() const = 0;
    /// Size of the screen in pixels (the drawable size on high-DPI windows).
    virtual Size OutputSize() const = 0;
    /// Size of the current target: the screen or the bound render target.
    Size TargetSize() const;
    /// The window this device draws into; nullptr for off-screen drivers.
    virtual RenderWindow* Window() { return nullptr; }
    /// Asks for a screen of `width` x `height` pixels (both positive): the off-screen drivers change
    /// it at once, a window asks the display (its size event follows). False: this driver cannot.
    virtual bool ResizeOutput(int width, int height);

    /// Uploads a picture; throws GeneralError when the backend refuses.
    virtual TextureRef CreateTexture(const Image& image, const TextureOptions& options = {}) = 0;
    /// A transparent texture that can be drawn into with SetTarget.
    virtual TextureRef CreateTarget(int width, int height, const TextureOptions& options = {}) = 0;

    /// Draws into `target` from now on; nullptr returns to the screen. The clip is reset.
    virtual void SetTarget(const TextureRef& target) = 0;
    virtual const TextureRef& Target() const = 0;

    /// Clears the whole current target, ignoring the clip.
    virtual void Clear(Color color) = 0;
    /// Draws `texture` stretched over `destination`.
    virtual void Draw(const Texture& texture, const FRect& destination, const DrawParams& params = {}) = 0;
    virtual void FillRect(const FRect& rect, Color color, BlendMode blend = BlendMode::Normal) = 0;
    /// A frame of `thickness` pixels drawn inside `rect`.
    virtual void OutlineRect(const FRect& rect, float thickness, Color color,
                             BlendMode blend = BlendMode::Normal) = 0;

    /// Restricts drawing on the current target; nullopt removes the restriction.
    virtual void SetClip(const std::optional<Rect>& clip) = 0;
    virtual std::optional<Rect> Clip() const = 0;

    /// Reads back the current target (or part of it); on the window driver call it before Present.
    virtual Image ReadPixels(const std::optional<Rect>& area = std::nullopt) = 0;
    /// Shows the frame and starts counting the next one.
    virtual void Present() = 0;

    /// Reads back the current target and writes it as PNG.
    void SaveScreenshot(const std::filesystem::path& file);

    const FrameStats& Stats() const { return stats_; }

protected:
    RenderDevice() = default;
    void CountDraw() { ++stats_.drawCalls; }
    void CountPresent() {
        stats_.drawCalls = 0;
        ++stats_.framesPresented;
    }
    /// A frame ended without being presented.
    void CountSkippedFrame() { stats_.drawCalls = 0; }

private:
    FrameStats stats_;
};

using RenderDriverRegistry = DriverRegistry<RenderDevice, const RenderDeviceOptions&>;

/// The render drivers: "window" (the default), "headless", "null".
const RenderDriverRegistry& RenderDrivers();

/// RenderDrivers().Create: ArgumentError for an unknown name, GeneralError when the backend cannot start.
std::unique_ptr<RenderDevice> CreateRenderDevice(std::string_view driver,
                                                 const RenderDeviceOptions& options = {});

/// Binds a render target for one scope and restores the previous target (and its clip) after it.
class ScopedRenderTarget {
public:
    ScopedRenderTarget(RenderDevice& device, const TextureRef& target);
    ~ScopedRenderTarget();
    ScopedRenderTarget(const ScopedRenderTarget&) = delete;
    ScopedRenderTarget& operator=(const ScopedRenderTarget&) = delete;

private:
    RenderDevice& device_;
    TextureRef previous_;
    std::optional<Rect> previousClip_;
};

/// Sets a clip for one scope and restores the previous clip after it.
class ScopedClip {
public:
    ScopedClip(RenderDevice& device, const std::optional<Rect>& clip);
    ~ScopedClip();
    ScopedClip(const ScopedClip&) = delete;
    ScopedClip& operator=(const ScopedClip&) = delete;

private:
    RenderDevice& device_;
    std::optional<Rect> previous_;
};

}  // namespace vora
