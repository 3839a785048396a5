#pragma once
// A picture uploaded to one render device. Textures are shared: a cache and the callers that draw a
// texture hold it together, and the device's native resources stay alive until the last holder lets go.
#include <memory>
#include <string>

namespace vora {

/// How a texture is sampled when it is scaled or rotated.
enum class ScaleMode { Nearest, Linear };

/// Options for creating a texture.
struct TextureOptions {
    /// Linear by default: rotated sprites get jagged edges with nearest sampling.
    ScaleMode scaleMode = ScaleMode::Linear;
};

/// A texture of one render device; created only by that device, always held by a TextureRef (so a
/// device that draws later can hold it too).
class Texture : public std::enable_shared_from_this<Texture> {
public:
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// True for textures that can be drawn into (RenderDevice::CreateTarget).
    bool IsTarget() const { return target_; }
    /// What the picture is, for tools and tests (a loaded file's name without its folder and
    /// ending); empty for pictures made in code.
    const std::string& Label() const { return label_; }
    void SetLabel(std::string label) { label_ = std::move(label); }

protected:
    Texture(int width, int height, bool target) : width_(width), height_(height), target_(target) {}

private:
    int width_;
    int height_;
    bool target_;
    std::string label_;
};

using TextureRef = std::shared_ptr<Texture>;

}  // namespace vora
