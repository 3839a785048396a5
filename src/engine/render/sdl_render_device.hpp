#pragma once
// The part of the window and headless drivers that is the same: drawing through an SDL_Renderer.
#include <SDL.h>

#include <memory>

#include "engine/render/render_device.hpp"

namespace vora {

namespace detail {

/// Owns the SDL objects behind one device. Textures share it, so the renderer outlives every texture
/// made from it even when a cache is destroyed after the device.
struct SdlRendererCore {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool videoStarted = false;

    SdlRendererCore() = default;
    ~SdlRendererCore();
    SdlRendererCore(const SdlRendererCore&) = delete;
    SdlRendererCore& operator=(const SdlRendererCore&) = delete;
};

}  // namespace detail

/// Base of the SDL drivers.
class SdlRenderDevice : public RenderDevice {
public:
    ~SdlRenderDevice() override;

    /// The SDL renderer, for tools that draw through SDL themselves (debug overlays).
    SDL_Renderer* NativeRenderer() const { return core_->renderer; }

    Size OutputSize() const override;
    TextureRef CreateTexture(const Image& image, const TextureOptions& options = {}) override;
    TextureRef CreateTarget(int width, int height, const TextureOptions& options = {}) override;
    void SetTarget(const TextureRef& target) override;
    const TextureRef& Target() const override { return target_; }
    void Clear(Color color) override;
    void Draw(const Texture& texture, const FRect& destination, const DrawParams& params = {}) override;
    void FillRect(const FRect& rect, Color color, BlendMode blend = BlendMode::Normal) override;
    void OutlineRect(const FRect& rect, float thickness, Color color,
                     BlendMode blend = BlendMode::Normal) override;
    void SetClip(const std::optional<Rect>& clip) override;
    std::optional<Rect> Clip() const override { return clip_; }
    Image ReadPixels(const std::optional<Rect>& area = std::nullopt) override;
    void Present() override;

protected:
    /// Takes a core whose renderer is already created.
    explicit SdlRenderDevice(std::shared_ptr<detail::SdlRendererCore> core);
    /// Draws "the screen" into this target texture from now on (none: the renderer's own output).
    void SetScreen(TextureRef screen);

    std::shared_ptr<detail::SdlRendererCore> core_;

private:
    // The texture turned by 1-3 clockwise quarter turns, when the software renderer kept its pixels.
    SDL_Texture* QuarterTurned(const Texture& texture, int turns);
    SDL_Texture* NativeTexture(const Texture& texture) const;
    TextureRef MakeTexture(int width, int height, int access, const TextureOptions& options);

    TextureRef target_;
    TextureRef screen_;
    std::optional<Rect> clip_;
    Uint32 textureFormat_ = SDL_PIXELFORMAT_ARGB8888;
    bool drawWarned_ = false;
};

}  // namespace vora
