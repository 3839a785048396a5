#pragma once
// Turning downloaded bytes into a sprite. The renderer supplies the real decoder
// (a texture behind `texture`); NullImageDecoder only reads a PNG header, so the
// cache runs headless and in tests without any drawing library.
#include <memory>
#include <optional>
#include <string>

namespace vora {

/// A decoded image: an opaque texture and its size in pixels.
struct ImageTexture {
    std::shared_ptr<void> texture;
    int width = 0;
    int height = 0;
};

/// A sprite covering a whole texture, pivot in texture fractions.
struct ImageSprite {
    ImageTexture texture;
    float pivotX = 0.5f;
    float pivotY = 0.5f;
};

/// Decodes image bytes.
class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;
    /// The texture, or none with `error` set.
    virtual std::optional<ImageTexture> Decode(const std::string& bytes, std::string& error) = 0;
};

/// Accepts PNG data by its header (size only, no texture); refuses anything else.
class NullImageDecoder : public ImageDecoder {
public:
    std::optional<ImageTexture> Decode(const std::string& bytes, std::string& error) override;
};

}  // namespace vora
