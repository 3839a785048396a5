#include "engine/render/headless_render_device.hpp"

#include <string>

#include "engine/core/error.hpp"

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

}  // namespace vora
