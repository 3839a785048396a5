#pragma once
// The decoder of downloaded pictures for a run that draws: PNG bytes become a texture of the run's
// render device, so a downloaded picture shows like any sprite. The texture rides in
// ImageTexture::texture as a TextureRef (RenderImageDecoder::TextureOf gives it back).
#include "engine/render/render_device.hpp"
#include "framework/net/image_decoder.hpp"

namespace vora {

/// PNG bytes to textures of one device; refuses anything else and pictures above kMaxSide.
class RenderImageDecoder : public ImageDecoder {
public:
    /// Larger sides are refused before the picture is decoded (a small file can unpack to gigabytes).
    static constexpr int kMaxSide = 4096;

    /// `device` must outlive the decoder; without one only the header is read (as NullImageDecoder).
    explicit RenderImageDecoder(RenderDevice* device) : device_(device) {}
    std::optional<ImageTexture> Decode(const std::string& bytes, std::string& error) override;

    /// The texture of a picture this decoder made (none for a header-only one). Only for pictures of
    /// a RenderImageDecoder: the pointer is taken to be a Texture.
    static TextureRef TextureOf(const ImageTexture& texture);

private:
    RenderDevice* device_;
};

}  // namespace vora
