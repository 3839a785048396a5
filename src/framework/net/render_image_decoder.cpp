/*
 * Turns PNG bytes into a device texture in two stages: the header is checked first, then the
 * picture is unpacked and uploaded. A refusal at either stage returns none, with the reason in
 * `error`.
 */
#include "framework/net/render_image_decoder.hpp"

#include <exception>

#include "engine/render/image.hpp"

namespace vora {
std::optional<ImageTexture> RenderImageDecoder::Decode(const std::string& bytes, std::string& error) {
    std::optional<ImageTexture> header = NullImageDecoder().Decode(bytes, error);
    if (!header) return std::nullopt;
    // The sides come from the header alone, so 4096x4096 goes on while 4097x1 is refused before
    // any unpacking.
    if (header->width > kMaxSide || header->height > kMaxSide) {
        error = "PNG image of " + std::to_string(header->width) + "x" + std::to_string(header->height) +
                " pixels, more than " + std::to_string(kMaxSide) + " a side";
        return std::nullopt;
    }
    if (!device_) return header;
    try {
        const Image image = Image::LoadPngFromMemory(bytes, "download");
        TextureRef texture = device_->CreateTexture(image);
        if (!texture) {
            error = "the renderer made no texture";
            return std::nullopt;
        }
        // The cast hides the type but keeps shared ownership, so TextureOf can cast back.
        return ImageTexture{std::static_pointer_cast<void>(texture), image.Width(), image.Height()};
    } catch (const std::exception& failure) {
        error = failure.what();
        return std::nullopt;
    }
}

TextureRef RenderImageDecoder::TextureOf(const ImageTexture& texture) {
    return std::static_pointer_cast<Texture>(texture.texture);
}

}  // namespace vora
