#pragma once
// An SDL window drawn with the accelerated renderer (OpenGL or GLES2). Resizable and high-DPI aware:
// OutputSize is the drawable size in pixels, which can be larger than the window size in points.
#include "engine/render/sdl_render_device.hpp"

namespace vora {

/// The play driver.
class WindowRenderDevice final : public SdlRenderDevice, public RenderWindow {
public:
    static constexpr std::string_view kDriverName = "window";

    /// Opens a window of options.width x options.height points; GeneralError when no display or
    /// accelerated renderer is available.
    explicit WindowRenderDevice(const RenderDeviceOptions& options = {});

    std::string_view DriverName() const override { return kDriverName; }
    RenderWindow* Window() override { return this; }
    /// Asks for a window of this many pixels; the size event follows when the display agrees.
    bool ResizeOutput(int width, int height) override;

    /// The SDL window, for the event loop (window id, resize events).
    SDL_Window* NativeWindow() const { return core_->window; }
    Size WindowSize() const override;
    float PixelScale() const override;
    std::optional<float> DisplayDpi() const override;
    /// The SDL render driver in use ("opengl", "opengles2", ...).
    std::string RendererName() const;
};

}  // namespace vora
