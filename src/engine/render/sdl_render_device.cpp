/*
 * Draws textures, filled rectangles and outlines through one SDL_Renderer and reads the result
 * back. The device and its textures share the core that owns the renderer, so the SDL objects go
 * away only when the last holder does. SetTarget and SetScreen decide where drawing lands, and
 * binding a target resets the clip. Draw sets the tint and blend state on the SDL texture, then
 * takes either a pre-turned copy for quarter turns or SDL's general rotating copy. Failures to
 * create, bind or read throw, while failed draws only log a warning.
 */
#include "engine/render/sdl_render_device.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/error.hpp"
#include "engine/core/log.hpp"

namespace vora {
namespace detail {

// Releases in reverse order of dependence: the renderer draws into the window or surface, so it
// goes first, and the video subsystem stops last. Each member is tested, so a core that was only
// partly filled in can be destroyed too.
SdlRendererCore::~SdlRendererCore() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (surface) SDL_FreeSurface(surface);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace detail

namespace {

// SDL reports an empty string when no error is recorded; the fallback keeps the log and exception
// messages readable.
std::string SdlError() {
    const char* e = SDL_GetError();
    return (e && *e) ? e : "unknown error";
}

class SdlTexture final : public Texture {
public:
    // Takes ownership of `texture`, and holds a share of the core so that the renderer it was made
    // from is still alive when it is destroyed.
    SdlTexture(std::shared_ptr<detail::SdlRendererCore> core, SDL_Texture* texture, int width, int height,
               bool target)
        : Texture(width, height, target), core(std::move(core)), native(texture) {}
    // This body runs before the `core` member is released, so the textures are destroyed ahead of
    // the renderer even when this object is the core's last holder.
    ~SdlTexture() override {
        for (SDL_Texture* turned : quarterTurns)
            if (turned) SDL_DestroyTexture(turned);
        SDL_DestroyTexture(native);
    }

    std::shared_ptr<detail::SdlRendererCore> core;
    SDL_Texture* native;
    /// The uploaded pixels (4 bytes each, tightly packed), kept by the software renderer only.
    std::vector<std::uint8_t> pixels;
    /// The texture turned clockwise by one, two and three quarter turns, made on first use.
    std::array<SDL_Texture*, 3> quarterTurns{};
};

// The number of clockwise quarter turns (0 to 3) that `angle` is, or none when it is not close to
// one. Angles taken back out of transform matrices miss by a few millionths of a degree.
std::optional<int> QuarterTurns(double angle) {
    // An angle of 270.004 rounds to 3 quarters and misses by 0.004, so it counts as three turns.
    // An angle of 45 rounds to 1 quarter, misses by 45 degrees and gives none.
    const double quarters = std::round(angle / 90.0);
    if (std::fabs(angle - quarters * 90.0) > 0.01) return std::nullopt;
    // The remainder keeps the sign of its left operand, hence the added 4: -90 degrees is -1
    // quarter, which becomes 3 clockwise turns, and 360 degrees becomes 0.
    return static_cast<int>(((static_cast<long long>(quarters) % 4) + 4) % 4);
}

// `pixels` (width x height, 4 bytes each) turned clockwise by `turns` quarter turns.
std::vector<std::uint8_t> TurnPixels(const std::vector<std::uint8_t>& pixels, int width, int height,
                                     int turns) {
    // Pixels move as whole 32-bit values, so the channel order does not matter, but the input must
    // hold exactly width x height of them with no row padding.
    std::vector<std::uint8_t> out(pixels.size());
    const auto* in = reinterpret_cast<const std::uint32_t*>(pixels.data());
    auto* to = reinterpret_cast<std::uint32_t*>(out.data());
    // An odd number of turns swaps the sides. Turning a 3x2 image once gives one 2 wide and 3
    // high, and its top-left pixel (0, 0) lands at (1, 0), the new top-right corner.
    const int outWidth = turns % 2 ? height : width;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int tx = x;
            int ty = y;
            if (turns == 1) {
                tx = height - 1 - y;
                ty = x;
            } else if (turns == 2) {
                tx = width - 1 - x;
                ty = height - 1 - y;
            } else if (turns == 3) {
                tx = y;
                ty = width - 1 - x;
            }
            to[static_cast<std::size_t>(ty) * outWidth + tx] = in[static_cast<std::size_t>(y) * width + x];
        }
    return out;
}

// Normal leaves the switch for the shared return, so a value outside the listed cases also gets
// ordinary alpha blending.
SDL_BlendMode ToSdl(BlendMode blend) {
    switch (blend) {
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Replace:
            return SDL_BLENDMODE_NONE;
        case BlendMode::Normal:
            break;
    }
    return SDL_BLENDMODE_BLEND;
}

// Flip is read as a set of bits, so a value with both bits set mirrors along both axes.
SDL_RendererFlip ToSdl(Flip flip) {
    int f = SDL_FLIP_NONE;
    if (static_cast<int>(flip) & static_cast<int>(Flip::Horizontal)) f |= SDL_FLIP_HORIZONTAL;
    if (static_cast<int>(flip) & static_cast<int>(Flip::Vertical)) f |= SDL_FLIP_VERTICAL;
    return static_cast<SDL_RendererFlip>(f);
}

void CheckTextureSize(int width, int height) {
    if (width <= 0 || height <= 0) throw ArgumentError("[Render] Texture size must be positive");
}

// Draw failures are not fatal for a frame; report them once per device so a broken draw in every frame
// does not flood the log.
void WarnDrawFailed(bool& warned, const char* what) {
    // The flag belongs to the device and is shared by its drawing methods: after a failed Clear, a
    // failing Draw stays silent as well.
    if (warned) return;
    warned = true;
    Log::Warning(std::string("[Render] ") + what + " failed: " + SdlError());
}

}  // namespace

// Takes the first of the two accepted formats in the renderer's own list and otherwise keeps the
// ARGB8888 default. Both use 4 bytes per pixel, which CreateTexture and TurnPixels depend on, so a
// format of another size cannot simply be added here.
SdlRenderDevice::SdlRenderDevice(std::shared_ptr<detail::SdlRendererCore> core) : core_(std::move(core)) {
    // Upload in the renderer's preferred format so the software renderer blits without converting.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(core_->renderer, &info) == 0 && info.num_texture_formats > 0) {
        for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
            const Uint32 f = info.texture_formats[i];
            if (f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_ABGR8888) {
                textureFormat_ = f;
                break;
            }
        }
    }
    SDL_SetRenderDrawBlendMode(core_->renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderDevice::~SdlRenderDevice() {
    // The renderer can outlive the device because textures share the core. Unbinding first keeps
    // it from pointing at a target texture that is released with this object's members.
    if (target_ || screen_) SDL_SetRenderTarget(core_->renderer, nullptr);
}

// A screen texture takes precedence over the real output. For a window the size comes from the
// renderer and is in pixels, not screen points; without a window it is the size of the surface.
Size SdlRenderDevice::OutputSize() const {
    if (screen_) return {screen_->Width(), screen_->Height()};
    int w = 0;
    int h = 0;
    if (core_->window) {
        SDL_GetRendererOutputSize(core_->renderer, &w, &h);
    } else if (core_->surface) {
        w = core_->surface->w;
        h = core_->surface->h;
    }
    return {w, h};
}

// Shared by CreateTexture and CreateTarget. The access mode also decides whether the result counts
// as a render target, which SetTarget checks later.
TextureRef SdlRenderDevice::MakeTexture(int width, int height, int access, const TextureOptions& options) {
    CheckTextureSize(width, height);
    SDL_Texture* texture = SDL_CreateTexture(core_->renderer, textureFormat_, access, width, height);
    if (!texture) {
        throw GeneralError("[Render] Cannot create a " + std::to_string(width) + "x" +
                           std::to_string(height) + " texture: " + SdlError());
    }
    SDL_SetTextureScaleMode(
        texture, options.scaleMode == ScaleMode::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return std::make_shared<SdlTexture>(core_, texture, width, height, access == SDL_TEXTUREACCESS_TARGET);
}

TextureRef SdlRenderDevice::CreateTexture(const Image& image, const TextureOptions& options) {
    TextureRef texture = MakeTexture(image.Width(), image.Height(), SDL_TEXTUREACCESS_STATIC, options);
    SDL_Texture* native = static_cast<SdlTexture&>(*texture).native;
    // The converted copy reuses the image's pitch, which works because source and destination
    // formats both take 4 bytes per pixel. If converting or uploading fails, the exception
    // releases the new texture through its reference.
    std::vector<std::uint8_t> converted(static_cast<std::size_t>(image.Pitch()) * image.Height());
    if (SDL_ConvertPixels(image.Width(), image.Height(), SDL_PIXELFORMAT_RGBA32, image.Data(), image.Pitch(),
                          textureFormat_, converted.data(), image.Pitch()) != 0 ||
        SDL_UpdateTexture(native, nullptr, converted.data(), image.Pitch()) != 0) {
        throw GeneralError("[Render] Cannot upload texture: " + SdlError());
    }
    // The software renderer turns a texture pixel by pixel with filtering on every rotated draw;
    // a copy lets quarter turns (most tiles) be drawn from textures turned once instead.
    if (core_->surface && image.Pitch() == image.Width() * 4)
        static_cast<SdlTexture&>(*texture).pixels = std::move(converted);
    return texture;
}

TextureRef SdlRenderDevice::CreateTarget(int width, int height, const TextureOptions& options) {
    TextureRef texture = MakeTexture(width, height, SDL_TEXTUREACCESS_TARGET, options);
    // A new target holds undefined pixels on some backends; start it transparent.
    ScopedRenderTarget scope(*this, texture);
    Clear(Color::Transparent());
    return texture;
}

// Returns the cached turned copy or makes it on first use. A null result is not an error: it tells
// Draw to fall back to SDL's own rotation, as happens when no pixels were kept.
SDL_Texture* SdlRenderDevice::QuarterTurned(const Texture& texture, int turns) {
    // The unchecked cast relies on Draw having passed the texture through NativeTexture first,
    // which verifies its type. Constness is cast away only to fill the cache; the picture itself
    // does not change.
    auto& sdl = const_cast<SdlTexture&>(static_cast<const SdlTexture&>(texture));
    if (sdl.pixels.empty() || turns < 1 || turns > 3) return nullptr;
    SDL_Texture*& turned = sdl.quarterTurns[static_cast<std::size_t>(turns - 1)];
    if (turned) return turned;
    const int width = turns % 2 ? texture.Height() : texture.Width();
    const int height = turns % 2 ? texture.Width() : texture.Height();
    SDL_Texture* made =
        SDL_CreateTexture(core_->renderer, textureFormat_, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!made) return nullptr;
    const std::vector<std::uint8_t> pixels = TurnPixels(sdl.pixels, texture.Width(), texture.Height(), turns);
    // The pitch is that of the turned image, so it uses the swapped width. On failure nothing is
    // cached, and a later draw tries again.
    if (SDL_UpdateTexture(made, nullptr, pixels.data(), width * 4) != 0) {
        SDL_DestroyTexture(made);
        return nullptr;
    }
    // The copy takes over the original's scale mode, so a texture looks equally sharp or smooth at
    // 0 and at 90 degrees. Linear is used if the query fails.
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(sdl.native, &mode);
    SDL_SetTextureScaleMode(made, mode);
    turned = made;
    return turned;
}

// The cast rejects textures of other device types, and comparing cores rejects those made by
// another SDL device, since an SDL texture can be used only with the renderer that created it.
SDL_Texture* SdlRenderDevice::NativeTexture(const Texture& texture) const {
    const auto* sdl = dynamic_cast<const SdlTexture*>(&texture);
    if (!sdl || sdl->core != core_) throw ArgumentError("[Render] Texture belongs to another render device");
    return sdl->native;
}

void SdlRenderDevice::SetScreen(TextureRef screen) {
    screen_ = std::move(screen);
    // With a target bound, the new screen waits: it is picked up the next time SetTarget is called
    // with null.
    if (!target_) SetTarget(nullptr);
}

// A null target means the screen, which is the screen texture if there is one and otherwise the
// renderer's own output. All checks come before `target_` changes, so after an exception it still
// names the target that was bound.
void SdlRenderDevice::SetTarget(const TextureRef& target) {
    SDL_Texture* native = screen_ ? NativeTexture(*screen_) : nullptr;
    if (target) {
        if (!target->IsTarget()) throw ArgumentError("[Render] Texture is not a render target");
        native = NativeTexture(*target);
    }
    if (SDL_SetRenderTarget(core_->renderer, native) != 0) {
        throw GeneralError("[Render] Cannot bind render target: " + SdlError());
    }
    target_ = target;
    // A clip is not carried over to the next target. The stored value and SDL's are reset together
    // so that Clip() keeps matching what SDL applies.
    clip_.reset();
    SDL_RenderSetClipRect(core_->renderer, nullptr);
}

void SdlRenderDevice::Clear(Color color) {
    SDL_SetRenderDrawColor(core_->renderer, color.r, color.g, color.b, color.a);
    if (SDL_RenderClear(core_->renderer) != 0) WarnDrawFailed(drawWarned_, "Clear");
}

void SdlRenderDevice::Draw(const Texture& texture, const FRect& destination, const DrawParams& params) {
    SDL_Texture* native = NativeTexture(texture);
    // What counts as the current target depends on the state: the bound target, or the screen
    // texture when none is bound. Drawing the screen texture into another target is therefore
    // allowed.
    if (&texture == target_.get() || (!target_ && &texture == screen_.get()))
        throw ArgumentError("[Render] Cannot draw a render target into itself");
    // Runs before the early returns, so draws skipped for zero alpha or an empty destination are
    // counted too.
    CountDraw();
    if (params.tint.a == 0 || destination.w == 0 || destination.h == 0) return;

    // Tint, alpha and blend mode stay on the SDL texture between draws, so they are set each time;
    // otherwise the previous draw's tint would show up in this one.
    SDL_SetTextureColorMod(native, params.tint.r, params.tint.g, params.tint.b);
    SDL_SetTextureAlphaMod(native, params.tint.a);
    SDL_SetTextureBlendMode(native, ToSdl(params.blend));

    SDL_Rect source{};
    const SDL_Rect* sourcePtr = nullptr;
    if (params.source) {
        // The source is cut to the texture's bounds, and one that lies wholly outside draws
        // nothing. The destination keeps its size either way.
        const Rect clipped = Intersect(*params.source, Rect{0, 0, texture.Width(), texture.Height()});
        if (clipped.Empty()) return;
        source = {clipped.x, clipped.y, clipped.w, clipped.h};
        sourcePtr = &source;
    }
    const SDL_FRect dst{destination.x, destination.y, destination.w, destination.h};
    // The pivot is relative to the destination's top-left corner, not to the target, and defaults
    // to the middle of the destination.
    const FPoint pivot = params.pivot.value_or(FPoint{destination.w / 2, destination.h / 2});
    const SDL_FPoint centre{pivot.x, pivot.y};
    const std::optional<int> quarterTurns = QuarterTurns(params.angle);
    // Angles that are no quarter turn and whole turns both give 0 here and go to the general path.
    // So do draws with a source rectangle or a flip, because the cached copies hold the entire,
    // unmirrored texture.
    if (const int turns = quarterTurns.value_or(0);
        turns != 0 && !params.source && params.flip == Flip::None) {
        if (SDL_Texture* turned = QuarterTurned(texture, turns)) {
            // The turned copy is a separate SDL texture with its own state, so the settings made
            // on the original do not reach it.
            SDL_SetTextureColorMod(turned, params.tint.r, params.tint.g, params.tint.b);
            SDL_SetTextureAlphaMod(turned, params.tint.a);
            SDL_SetTextureBlendMode(turned, ToSdl(params.blend));
            // The rectangle turned clockwise about the pivot (screen y points down).
            const float px = dst.x + pivot.x;
            const float py = dst.y + pivot.y;
            float minX = 0, minY = 0, maxX = 0, maxY = 0;
            for (int corner = 0; corner < 4; ++corner) {
                float dx = (corner & 1 ? dst.x + dst.w : dst.x) - px;
                // Bit 0 of `corner` picks the right edge and bit 1 the bottom edge, so the loop
                // visits all four corners as offsets from the pivot.
                float dy = (corner & 2 ? dst.y + dst.h : dst.y) - py;
                for (int t = 0; t < turns; ++t) {
                    // One clockwise turn maps (dx, dy) to (-dy, dx): a point 10 to the right of
                    // the pivot ends up 10 below it.
                    const float rx = -dy;
                    dy = dx;
                    dx = rx;
                }
                // The first corner sets the bounds instead of being compared with the initial
                // zeros, since the pivot may lie outside the rectangle.
                minX = corner ? std::min(minX, dx) : dx;
                maxX = corner ? std::max(maxX, dx) : dx;
                minY = corner ? std::min(minY, dy) : dy;
                maxY = corner ? std::max(maxY, dy) : dy;
            }
            // A 40x20 rectangle at (100, 100) turned once about its centre (120, 110) gives a
            // 20x40 box at (110, 90). The copy already holds turned pixels, so a plain unrotated
            // copy fills it.
            const SDL_FRect box{px + minX, py + minY, maxX - minX, maxY - minY};
            if (SDL_RenderCopyF(core_->renderer, turned, nullptr, &box) != 0)
                WarnDrawFailed(drawWarned_, "Draw");
            return;
        }
    }
    // A whole turn that misses by a hair would still take the software renderer's rotating path.
    const double angle = quarterTurns == 0 ? 0.0 : params.angle;
    if (SDL_RenderCopyExF(core_->renderer, native, sourcePtr, &dst, angle, &centre, ToSdl(params.flip)) !=
        0) {
        WarnDrawFailed(drawWarned_, "Draw");
    }
}

void SdlRenderDevice::FillRect(const FRect& rect, Color color, BlendMode blend) {
    CountDraw();
    if (rect.w <= 0 || rect.h <= 0) return;
    // Draw blend mode and colour are renderer state shared with OutlineRect and Clear, so they are
    // set before each fill.
    SDL_SetRenderDrawBlendMode(core_->renderer, ToSdl(blend));
    SDL_SetRenderDrawColor(core_->renderer, color.r, color.g, color.b, color.a);
    const SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
    if (SDL_RenderFillRectF(core_->renderer, &r) != 0) WarnDrawFailed(drawWarned_, "FillRect");
}

void SdlRenderDevice::OutlineRect(const FRect& rect, float thickness, Color color, BlendMode blend) {
    CountDraw();
    if (rect.w <= 0 || rect.h <= 0 || thickness <= 0) return;
    // Capping at half the shorter side keeps opposite bands from crossing. A 10x6 rectangle with
    // thickness 5 gets 3: the top and bottom bands cover it fully and the side bands have height
    // 0.
    const float t = std::min({thickness, rect.w / 2, rect.h / 2});
    SDL_SetRenderDrawBlendMode(core_->renderer, ToSdl(blend));
    SDL_SetRenderDrawColor(core_->renderer, color.r, color.g, color.b, color.a);
    // Four bands that do not overlap, so translucent frames have even corners.
    const SDL_FRect bands[4] = {
        {rect.x, rect.y, rect.w, t},
        {rect.x, rect.y + rect.h - t, rect.w, t},
        {rect.x, rect.y + t, t, rect.h - 2 * t},
        {rect.x + rect.w - t, rect.y + t, t, rect.h - 2 * t},
    };
    if (SDL_RenderFillRectsF(core_->renderer, bands, 4) != 0) WarnDrawFailed(drawWarned_, "OutlineRect");
}

void SdlRenderDevice::SetClip(const std::optional<Rect>& clip) {
    // Keeps the clip as requested, so Clip() returns an empty rectangle as such and not the
    // off-target one that SDL receives in its place.
    clip_ = clip;
    if (!clip) {
        SDL_RenderSetClipRect(core_->renderer, nullptr);
        return;
    }
    // SDL treats an empty clip rectangle as "no clip"; an empty clip must hide everything instead.
    const SDL_Rect r = clip->Empty() ? SDL_Rect{-2, -2, 1, 1} : SDL_Rect{clip->x, clip->y, clip->w, clip->h};
    SDL_RenderSetClipRect(core_->renderer, &r);
}

Image SdlRenderDevice::ReadPixels(const std::optional<Rect>& area) {
    const Size size = TargetSize();
    const Rect whole{0, 0, size.width, size.height};
    // An area reaching past the edge gives a smaller image: one starting at x 90 and 20 wide on a
    // 100-wide target returns 10 columns.
    const Rect read = area ? Intersect(*area, whole) : whole;
    Image image(read.w, read.h);
    if (read.Empty()) return image;
    const SDL_Rect r{read.x, read.y, read.w, read.h};
    if (SDL_RenderReadPixels(core_->renderer, &r, SDL_PIXELFORMAT_RGBA32, image.Data(), image.Pitch()) != 0) {
        throw GeneralError("[Render] Cannot read pixels: " + SdlError());
    }
    return image;
}

void SdlRenderDevice::Present() {
    SDL_RenderPresent(core_->renderer);
    CountPresent();
}

}  // namespace vora
