/*
 * Moves pictures between PNG or SVG sources and the RGBA pixel buffer of Image, with SDL and
 * SDL_image doing the decoding, rasterising and encoding. The loaders turn their input into an SDL
 * stream, then an SDL surface, and end in FromSurface, which copies the pixels out and frees the
 * surface. SVG input takes one more step, FitExactly, so its result has exactly the size asked
 * for. SDL objects are plain pointers here, so each one is released by hand before a throw or
 * return. Bad sizes and coordinates raise ArgumentError, while failing files or data raise
 * GeneralError.
 */
#include "engine/render/image.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>

#include "engine/core/error.hpp"

namespace vora {
namespace {

// The largest side accepted for rasterised or decoded pictures; guards against absurd allocations.
constexpr int kMaxSide = 16384;
// Both byte limits also keep sizes within int, which SDL_RWFromConstMem takes: 64u << 20 is
// 67,108,864. Test the limit before the cast if either is raised.
constexpr std::size_t kMaxSvgBytes = 16u << 20;
constexpr std::size_t kMaxPngBytes = 64u << 20;

// SDL_GetError gives an empty string when no error was recorded, so a fixed text keeps messages
// from ending in nothing.
std::string SdlError() {
    const char* e = SDL_GetError();
    return (e && *e) ? e : "unknown error";
}

// Copies any SDL surface into an Image; frees the surface.
Image FromSurface(SDL_Surface* surface, const std::string& what) {
    // RGBA32 means the byte order R, G, B, A on any endianness, which is the layout Image stores.
    // The source surface is freed before the result is tested, so a failed conversion releases it
    // too.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) throw GeneralError("[Render] Cannot convert " + what + ": " + SdlError());
    Image image(rgba->w, rgba->h);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row because SDL may pad its rows, so its pitch can exceed the width * 4
        // bytes of an Image row.
        std::memcpy(image.Data() + static_cast<std::size_t>(y) * image.Pitch(),
                    src + static_cast<std::size_t>(y) * rgba->pitch, static_cast<std::size_t>(image.Pitch()));
    }
    SDL_FreeSurface(rgba);
    return image;
}

// Accepts sides from 1 to 16384. LoadSvg calls this before opening its file, so a bad size is
// reported even when the file is missing.
void CheckSize(int width, int height, std::string_view what) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        throw ArgumentError("[Render] Bad size " + std::to_string(width) + "x" + std::to_string(height) +
                            " for " + std::string(what));
    }
}

// The rasteriser keeps the SVG's aspect ratio, so the result may be smaller on one side than asked;
// sprites are laid out by their requested size, so centre it on a transparent canvas of exactly that size.
Image FitExactly(Image raster, int width, int height) {
    if (raster.Width() == width && raster.Height() == height) return raster;
    Image out(width, height);
    // A 100x50 raster on a 100x100 canvas gets ox = 0 and oy = 25, filling rows 25 to 74. If the
    // raster is larger than the canvas, the bounds tests below crop it instead of letting SetPixel
    // throw: 101 columns on 100 give ox = 0 and lose the last one.
    const int ox = (width - raster.Width()) / 2;
    const int oy = (height - raster.Height()) / 2;
    for (int y = 0; y < raster.Height(); ++y) {
        const int ty = y + oy;
        if (ty < 0 || ty >= height) continue;
        for (int x = 0; x < raster.Width(); ++x) {
            const int tx = x + ox;
            if (tx >= 0 && tx < width) out.SetPixel(tx, ty, raster.Pixel(x, y));
        }
    }
    return out;
}

Image RasteriseSvg(std::string_view svg, int width, int height, const std::string& name) {
    // The rasteriser leaks its parse result when a document has no <svg> element; reject those first.
    if (svg.find("<svg") == std::string_view::npos)
        throw GeneralError("[Render] Not an SVG document: '" + name + "'");
    if (svg.size() > kMaxSvgBytes) throw GeneralError("[Render] SVG too large: '" + name + "'");
    // The stream reads the caller's bytes in place, so closing it later leaves them untouched.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) throw GeneralError("[Render] Cannot read SVG '" + name + "': " + SdlError());
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        if (surface) SDL_FreeSurface(surface);
        throw GeneralError("[Render] Cannot rasterise SVG '" + name + "': " + SdlError());
    }
    return FitExactly(FromSurface(surface, "SVG '" + name + "'"), width, height);
}

}  // namespace

Image::Image(int width, int height, Color fill) : width_(width), height_(height) {
    if (width < 0 || height < 0) throw ArgumentError("[Render] Negative image size");
    // Widened before multiplying, since 40000 x 40000 x 4 would overflow int. A zero side is
    // allowed and leaves the buffer empty.
    pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    Fill(fill);
}

Color Image::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw ArgumentError("[Render] Pixel out of range");
    // Four bytes per pixel, rows without gaps: in a picture 10 wide, pixel (3, 2) starts at byte
    // (2 * 10 + 3) * 4 = 92.
    const std::uint8_t* p = pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Image::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw ArgumentError("[Render] Pixel out of range");
    std::uint8_t* p = pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

void Image::Fill(Color color) {
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = color.r;
        pixels_[i + 1] = color.g;
        pixels_[i + 2] = color.b;
        pixels_[i + 3] = color.a;
    }
}

Image Image::LoadPng(const std::filesystem::path& file) {
    const std::string name = file.string();
    SDL_RWops* rw = SDL_RWFromFile(name.c_str(), "rb");
    if (!rw) throw GeneralError("[Render] Cannot open PNG '" + name + "': " + SdlError());
    // IMG_isPNG puts the stream back where it was, so the decoder below still starts at the
    // signature.
    if (!IMG_isPNG(rw)) {
        SDL_RWclose(rw);
        throw GeneralError("[Render] Not a PNG file: '" + name + "'");
    }
    SDL_Surface* surface = IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
    if (!surface) throw GeneralError("[Render] Cannot decode PNG '" + name + "': " + SdlError());
    // The surface must be freed here because FromSurface, which otherwise does it, is not reached.
    if (surface->w > kMaxSide || surface->h > kMaxSide) {
        SDL_FreeSurface(surface);
        throw GeneralError("[Render] PNG too large: '" + name + "'");
    }
    return FromSurface(surface, "PNG '" + name + "'");
}

Image Image::LoadPngFromMemory(std::string_view bytes, std::string_view name) {
    const std::string label(name);
    if (bytes.size() > kMaxPngBytes) throw GeneralError("[Render] PNG too large: '" + label + "'");
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) throw GeneralError("[Render] Cannot read PNG '" + label + "': " + SdlError());
    if (!IMG_isPNG(rw)) {
        SDL_RWclose(rw);
        throw GeneralError("[Render] Not a PNG image: '" + label + "'");
    }
    SDL_Surface* surface = IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
    if (!surface) throw GeneralError("[Render] Cannot decode PNG '" + label + "': " + SdlError());
    if (surface->w > kMaxSide || surface->h > kMaxSide) {
        SDL_FreeSurface(surface);
        throw GeneralError("[Render] PNG too large: '" + label + "'");
    }
    // The result holds its own copy of the pixels, so `bytes` need only live until this call
    // returns.
    return FromSurface(surface, "PNG '" + label + "'");
}

Image Image::LoadSvg(const std::filesystem::path& file, int width, int height) {
    const std::string name = file.string();
    CheckSize(width, height, "SVG '" + name + "'");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw GeneralError("[Render] Cannot open SVG '" + name + "'");
    std::string svg;
    char buffer[8192];
    // The last, partial block makes read fail yet still counts through gcount: 10,000 bytes arrive
    // as 8192, then 1808, and the next read yields 0 and ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        svg.append(buffer, static_cast<std::size_t>(in.gcount()));
        // Checked after each block, so an oversized file stops the loop at most one buffer past
        // the limit.
        if (svg.size() > kMaxSvgBytes) throw GeneralError("[Render] SVG too large: '" + name + "'");
    }
    return RasteriseSvg(svg, width, height, name);
}

Image Image::LoadSvgFromMemory(std::string_view svg, int width, int height, std::string_view name) {
    CheckSize(width, height, "SVG '" + std::string(name) + "'");
    return RasteriseSvg(svg, width, height, std::string(name));
}

void Image::SavePng(const std::filesystem::path& file) const {
    const std::string name = file.string();
    if (Empty()) throw GeneralError("[Render] Cannot save an empty picture to '" + name + "'");
    std::error_code ec;
    // The error code is not examined: if the folder could not be made, opening the file below
    // fails and throws.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // SDL only reads the pixels here; the surface does not own them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(pixels_.data()), width_, height_, 32, Pitch(), SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw GeneralError("[Render] Cannot save PNG '" + name + "': " + SdlError());
    SDL_RWops* out = SDL_RWFromFile(name.c_str(), "wb");
    if (!out) {
        SDL_FreeSurface(surface);
        throw GeneralError("[Render] Cannot save PNG '" + name + "': " + SdlError());
    }
    // The final 0 leaves the stream open, so that the close below is done here and its result can
    // be checked.
    const int rc = IMG_SavePNG_RW(surface, out, 0);
    SDL_FreeSurface(surface);
    // Closing writes what is still buffered: a full disk shows only here.
    const int closed = SDL_RWclose(out);
    if (rc != 0 || closed != 0) throw GeneralError("[Render] Cannot save PNG '" + name + "': " + SdlError());
}

}  // namespace vora
