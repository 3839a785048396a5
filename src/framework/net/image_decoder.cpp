/*
 * Judges data by its first 24 bytes alone and returns the size they declare with a null texture;
 * the pixel data is not looked at.
 */
#include "framework/net/image_decoder.hpp"

#include <cstdint>
#include <string_view>

namespace vora {
namespace {

// The cast to unsigned char stops bytes of 0x80 and above from sign-extending over the higher
// bits. Bytes 00 00 01 00 give 256. The caller must ensure four bytes exist from `at`.
uint32_t BigEndian32(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}  // namespace

std::optional<ImageTexture> NullImageDecoder::Decode(const std::string& bytes, std::string& error) {
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    // Signature, then the IHDR chunk: length, type, width, height.
    if (bytes.size() < 24 || std::string_view(bytes).substr(0, 8) != kSignature ||
        std::string_view(bytes).substr(12, 4) != "IHDR") {
        error = "Not a PNG image";
        return std::nullopt;
    }
    const uint32_t width = BigEndian32(bytes, 16);
    const uint32_t height = BigEndian32(bytes, 20);
    if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff) {
        error = "PNG image with an invalid size";
        return std::nullopt;
    }
    return ImageTexture{nullptr, static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace vora
