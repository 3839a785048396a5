/*
 * Holds the backend-independent part of drawing: the driver table, the device defaults and two
 * scope guards. CreateRenderDevice looks a name up in the table, and the guards save device state
 * on entry and put it back on exit, so nested scopes unwind in reverse order.
 */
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

// Default for drivers that cannot resize; the others override it.
bool RenderDevice::ResizeOutput(int, int) {
    return false;
}

void RenderDevice::SaveScreenshot(const std::filesystem::path& file) {
    ReadPixels().SavePng(file);
}

const RenderDriverRegistry& RenderDrivers() {
    // Built once, on the first call, then shared by later callers.
    static const RenderDriverRegistry drivers = [] {
        RenderDriverRegistry r("Render", "render");
        r.Add(std::string(WindowRenderDevice::kDriverName),
              [](const RenderDeviceOptions& o) { return std::make_unique<WindowRenderDevice>(o); });
        r.Add(std::string(HeadlessRenderDevice::kDriverName),
              [](const RenderDeviceOptions& o) { return std::make_unique<HeadlessRenderDevice>(o); });
        r.Add(std::string(NullRenderDevice::kDriverName),
              [](const RenderDeviceOptions& o) { return std::make_unique<NullRenderDevice>(o); });
        return r;
    }();
    return drivers;
}

std::unique_ptr<RenderDevice> CreateRenderDevice(std::string_view driver,
                                                 const RenderDeviceOptions& options) {
    return RenderDrivers().Create(driver, options);
}

// The clip is saved in the initialiser list because SetTarget in the body resets it.
ScopedRenderTarget::ScopedRenderTarget(RenderDevice& device, const TextureRef& target)
    : device_(device), previous_(device.Target()), previousClip_(device.Clip()) {
    device_.SetTarget(target);
}

ScopedRenderTarget::~ScopedRenderTarget() {
    // The target must come back first: SetTarget resets the clip, so the reverse order would lose
    // the restored one.
    device_.SetTarget(previous_);
    device_.SetClip(previousClip_);
}

// The new clip replaces the old one and is not intersected with it here.
ScopedClip::ScopedClip(RenderDevice& device, const std::optional<Rect>& clip)
    : device_(device), previous_(device.Clip()) {
    device_.SetClip(clip);
}

ScopedClip::~ScopedClip() {
    device_.SetClip(previous_);
}

}  // namespace vora
