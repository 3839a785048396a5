/*
 * Opens an SDL window with an accelerated renderer and converts between its two units, points for
 * the window and pixels for the output. The window, renderer and video state are built in one
 * shared core, which is complete before the base device receives it. Later queries read sizes from
 * SDL each time, so they follow resizes without cached values.
 */
#include "engine/render/window_render_device.hpp"

#include <string>

#include "engine/core/error.hpp"
#include "engine/core/log.hpp"

namespace vora {
namespace {

std::shared_ptr<detail::SdlRendererCore> MakeCore(const RenderDeviceOptions& options) {
    if (options.width <= 0 || options.height <= 0) {
        throw ArgumentError("[Render] Window size must be positive, got " + std::to_string(options.width) +
                            "x" + std::to_string(options.height));
    }
    auto core = std::make_shared<detail::SdlRendererCore>();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw GeneralError(std::string("[Render] Cannot start video: ") + SDL_GetError());
    }
    // Set only once SDL has started video, so a core dropped by the throw above never claims it.
    core->videoStarted = true;
    // SDL reads this hint when it creates a renderer, so it must be set before that call. An empty
    // hint leaves the choice to SDL.
    if (!options.rendererHint.empty()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, options.rendererHint.c_str());

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    core->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.width, options.height, flags);
    if (!core->window) throw GeneralError(std::string("[Render] Cannot create window: ") + SDL_GetError());

    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (options.vsync) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    // Index -1 takes the first driver that supports all the requested flags.
    core->renderer = SDL_CreateRenderer(core->window, -1, rendererFlags);
    if (!core->renderer) {
        throw GeneralError(std::string("[Render] No accelerated renderer for the window: ") + SDL_GetError());
    }
    return core;
}

}  // namespace

WindowRenderDevice::WindowRenderDevice(const RenderDeviceOptions& options)
    : SdlRenderDevice(MakeCore(options)) {
    const Size pixels = OutputSize();
    Log::Info("[Render] Window " + std::to_string(pixels.width) + "x" + std::to_string(pixels.height) +
              " pixels with " + RendererName());
}

Size WindowRenderDevice::WindowSize() const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(core_->window, &w, &h);
    return {w, h};
}

// Pixels per point, measured on the width: 1600 pixels across 800 points give 2.0. A zero width
// gives 1.0 instead of a division by zero.
float WindowRenderDevice::PixelScale() const {
    const Size points = WindowSize();
    return points.width > 0 ? static_cast<float>(OutputSize().width) / static_cast<float>(points.width)
                            : 1.0f;
}

std::optional<float> WindowRenderDevice::DisplayDpi() const {
    float dpi = 0.0f;
    // The first output is the diagonal DPI; a failed query gives an empty result.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(core_->window), &dpi, nullptr, nullptr) != 0) return {};
    return dpi;
}

bool WindowRenderDevice::ResizeOutput(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    const float scale = PixelScale();
    // SDL expects points, so 1600x900 pixels at scale 2 become 800x450. Fractions are cut off, and
    // true means the request was made, not that the size was reached.
    SDL_SetWindowSize(core_->window, static_cast<int>(static_cast<float>(width) / scale),
                      static_cast<int>(static_cast<float>(height) / scale));
    return true;
}

std::string WindowRenderDevice::RendererName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(core_->renderer, &info) != 0 || !info.name) return "unknown";
    return info.name;
}

}  // namespace vora
