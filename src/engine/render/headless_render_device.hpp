#pragma once
// SDL's software renderer drawing into an off-screen RGBA surface: the same picture as the window
// driver without any display. Several times too slow for play; meant for tests and screenshots.
#include "engine/render/sdl_render_device.hpp"

namespace vora {

/// Off-screen software driver; needs no video driver at all.
class HeadlessRenderDevice final : public SdlRenderDevice {
public:
    static constexpr std::string_view kDriverName = "headless";

    /// Draws into a picture of options.width x options.height pixels.
    explicit HeadlessRenderDevice(const RenderDeviceOptions& options = {});

    std::string_view DriverName() const override { return kDriverName; }
    /// Draws into a new picture of this size from now on (what was drawn is dropped).
    bool ResizeOutput(int width, int height) override;
};

}  // namespace vora
