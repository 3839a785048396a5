#pragma once
// CPU pixel buffer in RGBA byte order: the form pictures take between files, textures and read-backs.
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/render/color.hpp"

namespace vora {

/// A width x height picture, 4 bytes a pixel (R, G, B, A), rows top to bottom without padding.
class Image {
public:
    Image() = default;
    /// A picture filled with one colour; sizes must not be negative.
    Image(int width, int height, Color fill = Color::Transparent());

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }

    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    /// Fills the whole picture.
    void Fill(Color color);

    std::uint8_t* Data() { return pixels_.data(); }
    const std::uint8_t* Data() const { return pixels_.data(); }
    int Pitch() const { return width_ * 4; }

    /// Decodes a PNG file; throws GeneralError naming the file when it cannot.
    static Image LoadPng(const std::filesystem::path& file);
    /// Decodes PNG bytes held in memory; `name` only labels errors. Throws GeneralError naming it
    /// when the bytes are no PNG or cannot be decoded.
    static Image LoadPngFromMemory(std::string_view bytes, std::string_view name = "<memory>");
    /// Rasterises an SVG file at exactly width x height pixels (aspect kept, centred, transparent margin).
    static Image LoadSvg(const std::filesystem::path& file, int width, int height);
    /// Rasterises SVG text held in memory; `name` only labels errors.
    static Image LoadSvgFromMemory(std::string_view svg, int width, int height,
                                   std::string_view name = "<memory>");
    /// Writes the picture as PNG, creating missing folders; throws GeneralError when it cannot.
    void SavePng(const std::filesystem::path& file) const;

    friend bool operator==(const Image&, const Image&) = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace vora
