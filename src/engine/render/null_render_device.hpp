#pragma once
// The driver that draws nothing: textures only remember their size, read-backs are transparent.
#include "engine/render/render_device.hpp"

namespace vora {

/// Draws nothing; counts draw calls like the others so callers can be tested without a picture.
class NullRenderDevice final : public RenderDevice {
public:
    static constexpr std::string_view kDriverName = "null";

    explicit NullRenderDevice(const RenderDeviceOptions& options = {});

    std::string_view DriverName() const override { return kDriverName; }
    Size OutputSize() const override { return size_; }
    bool ResizeOutput(int width, int height) override;
    TextureRef CreateTexture(const Image& image, const TextureOptions& options = {}) override;
    TextureRef CreateTarget(int width, int height, const TextureOptions& options = {}) override;
    void SetTarget(const TextureRef& target) override;
    const TextureRef& Target() const override { return target_; }
    void Clear(Color color) override;
    void Draw(const Texture& texture, const FRect& destination, const DrawParams& params = {}) override;
    void FillRect(const FRect& rect, Color color, BlendMode blend = BlendMode::Normal) override;
    void OutlineRect(const FRect& rect, float thickness, Color color,
                     BlendMode blend = BlendMode::Normal) override;
    void SetClip(const std::optional<Rect>& clip) override { clip_ = clip; }
    std::optional<Rect> Clip() const override { return clip_; }
    Image ReadPixels(const std::optional<Rect>& area = std::nullopt) override;
    void Present() override { CountPresent(); }

private:
    Size size_;
    TextureRef target_;
    std::optional<Rect> clip_;
};

}  // namespace vora
