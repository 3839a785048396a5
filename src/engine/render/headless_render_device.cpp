#include "engine/render/headless_render_device.hpp"

#include <string>

#include "engine/core/error.hpp"
#include "engine/core/log.hpp"

namespace vora {
namespace {

std::shared_ptr<detail::SdlRendererCore> MakeCore(const RenderDeviceOptions& options) {
    if (options.width <= 0 || options.height <= 0) {
        throw ArgumentError("[Render] Headless size must be positive, got " + std::to_string(options.width) +
                            "x" + std::to_string(options.height));
    }
    auto core = std::make_shared<detail::SdlRendererCore>();
    core->surface =
        SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!core->surface)
        throw GeneralError(std::string("[Render] Cannot create headless surface: ") + SDL_GetError());
    core->renderer = SDL_CreateSoftwareRenderer(core->surface);
    if (!core->renderer) {
        throw GeneralError(std::string("[Render] Cannot create software renderer: ") + SDL_GetError());
    }
    return core;
}

}  // namespace

HeadlessRenderDevice::HeadlessRenderDevice(const RenderDeviceOptions& options)
    : SdlRenderDevice(MakeCore(options)) {
    Clear(Color::Transparent());
}

bool HeadlessRenderDevice::ResizeOutput(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    // The software renderer stays bound to its first surface (every texture belongs to it), so a
    // resized screen is a target texture of the new size that stands in for that surface.
    TextureRef screen;
    try {
        screen = CreateTarget(width, height);
    } catch (const GeneralError& e) {
        Log::Error(std::string("[Render] Cannot resize the headless picture: ") + e.what());
        return false;
    }
    SetScreen(std::move(screen));
    Clear(Color::Transparent());
    return true;
}

}  // namespace vora
