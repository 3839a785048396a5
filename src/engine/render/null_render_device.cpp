/*
 * Stands in for a real backend by keeping just the state callers can observe: screen size, bound
 * target, clip and draw count. It applies some argument checks and throws on bad input, although
 * no pixel is stored.
 */
#include "engine/render/null_render_device.hpp"

#include <algorithm>

#include "engine/core/error.hpp"

namespace vora {
namespace {

class NullTexture final : public Texture {
public:
    NullTexture(int width, int height, bool target) : Texture(width, height, target) {}
};

void CheckTextureSize(int width, int height) {
    if (width <= 0 || height <= 0) throw ArgumentError("[Render] Texture size must be positive");
}

}  // namespace

// Sizes below 1 are raised to 1 instead of being rejected, so the screen has at least one pixel.
NullRenderDevice::NullRenderDevice(const RenderDeviceOptions& options)
    : size_{std::max(options.width, 1), std::max(options.height, 1)} {}

TextureRef NullRenderDevice::CreateTexture(const Image& image, const TextureOptions&) {
    CheckTextureSize(image.Width(), image.Height());
    return std::make_shared<NullTexture>(image.Width(), image.Height(), false);
}

TextureRef NullRenderDevice::CreateTarget(int width, int height, const TextureOptions&) {
    CheckTextureSize(width, height);
    return std::make_shared<NullTexture>(width, height, true);
}

// The check precedes any change, so a rejected texture leaves target and clip as they were. A null
// target selects the screen.
void NullRenderDevice::SetTarget(const TextureRef& target) {
    if (target && !target->IsTarget()) throw ArgumentError("[Render] Texture is not a render target");
    target_ = target;
    clip_.reset();
}

void NullRenderDevice::Clear(Color) {}

void NullRenderDevice::Draw(const Texture& texture, const FRect&, const DrawParams&) {
    if (&texture == target_.get()) throw ArgumentError("[Render] Cannot draw a render target into itself");
    CountDraw();
}

void NullRenderDevice::FillRect(const FRect&, Color, BlendMode) {
    CountDraw();
}

void NullRenderDevice::OutlineRect(const FRect&, float, Color, BlendMode) {
    CountDraw();
}

// The area is cut to the target: on a 100x50 target, {90, 0, 20, 10} yields a 10x10 picture.
// Without overlap the picture is empty.
Image NullRenderDevice::ReadPixels(const std::optional<Rect>& area) {
    const Size size = TargetSize();
    const Rect whole{0, 0, size.width, size.height};
    const Rect read = area ? Intersect(*area, whole) : whole;
    return Image(read.w, read.h);
}

bool NullRenderDevice::ResizeOutput(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    size_ = {width, height};
    return true;
}

}  // namespace vora
