#include "engine/render/render_device.hpp"

#include "engine/core/error.hpp"
#include "engine/render/headless_render_device.hpp"
#include "engine/render/null_render_device.hpp"
#include "engine/render/window_render_device.hpp"

namespace vora {

Size RenderDevice::TargetSize() const {
    const TextureRef& target = Target();
    return target ? Size{target->Width(), target->Height()} : OutputSize();
}

bool RenderDevice::ResizeOutput(int, int) {
    return false;
}

void RenderDevice::SaveScreenshot(const std::filesystem::path& file) {
    ReadPixels().SavePng(file);
}

std::vector<std::string> RenderDriverNames() {
    return {std::string(WindowRenderDevice::kDriverName), std::string(HeadlessRenderDevice::kDriverName),
            std::string(NullRenderDevice::kDriverName)};
}

std::unique_ptr<RenderDevice> CreateRenderDevice(std::string_view driver,
                                                 const RenderDeviceOptions& options) {
    if (driver == WindowRenderDevice::kDriverName) return std::make_unique<WindowRenderDevice>(options);
    if (driver == HeadlessRenderDevice::kDriverName) return std::make_unique<HeadlessRenderDevice>(options);
    if (driver == NullRenderDevice::kDriverName) return std::make_unique<NullRenderDevice>(options);
    std::string known;
    for (const std::string& name : RenderDriverNames()) known += (known.empty() ? "" : ", ") + name;
    throw ArgumentError("[Render] Unknown render driver '" + std::string(driver) + "' (known: " + known +
                        ")");
}

ScopedRenderTarget::ScopedRenderTarget(RenderDevice& device, const TextureRef& target)
    : device_(device), previous_(device.Target()), previousClip_(device.Clip()) {
    device_.SetTarget(target);
}

ScopedRenderTarget::~ScopedRenderTarget() {
    device_.SetTarget(previous_);
    device_.SetClip(previousClip_);
}

ScopedClip::ScopedClip(RenderDevice& device, const std::optional<Rect>& clip)
    : device_(device), previous_(device.Clip()) {
    device_.SetClip(clip);
}

ScopedClip::~ScopedClip() {
    device_.SetClip(previous_);
}

}  // namespace vora
