/*
 * Converts a local rectangle and an affine map into what the device draws: an upright rectangle,
 * an angle and mirror flips. Textured quads take that route, while axis-aligned plain fills go
 * straight to a device fill. Both fade their colour by the group alpha first and skip work that
 * would leave no trace.
 */
#include "engine/scene/draw_context.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vora {

Color DrawContext::Faded(Color tint) const {
    if (alpha >= 1.0f) return tint;
    const float a = static_cast<float>(tint.a) * std::clamp(alpha, 0.0f, 1.0f);
    return tint.WithAlpha(static_cast<std::uint8_t>(std::lround(a)));
}

void DrawContext::DrawQuad(const Texture& texture, const Affine2D& matrix, const Rect2D& local, Color tint,
                           BlendMode blend, Flip flip, const std::optional<Rect>& source) {
    const Color faded = Faded(tint);
    // Replace overwrites the target even with a transparent colour, so only the other modes may
    // skip it.
    if (faded.a == 0 && blend != BlendMode::Replace) return;
    const Affine2D full = toTarget * matrix;
    // The texture's rows run down the local rectangle (local y is up), so its v axis is local -y.
    const Vec2 u = full.ApplyVector({local.width, 0});
    const Vec2 v = full.ApplyVector({0, -local.height});
    const float lenU = u.Length();
    const float lenV = v.Length();
    // The negated test also rejects NaN lengths, and a zero length would break the division below.
    if (!(lenU > 0) || !(lenV > 0)) return;
    const Vec2 centre = full.Apply(local.Center());
    double angle = std::atan2(u.y, u.x) * 180.0 / std::numbers::pi;
    if (std::abs(angle) < 1e-3) angle = 0;
    // The device rotates the rectangle's v axis with u; a v pointing the other way is a mirror.
    const float along = (-u.y / lenU) * v.x + (u.x / lenU) * v.y;
    auto bits = static_cast<std::uint8_t>(flip);
    // XOR lets a mirror cancel a vertical flip the caller asked for. An unrotated quad has u = (w,
    // 0) and v = (0, h), so along = h and nothing flips. Mirrored in x, u = (-w, 0) gives 180
    // degrees and along = -h; the half turn plus a vertical flip is the horizontal mirror.
    if (along < 0) bits ^= static_cast<std::uint8_t>(Flip::Vertical);
    DrawParams params;
    params.tint = faded;
    params.angle = angle;
    params.blend = blend;
    params.flip = static_cast<Flip>(bits);
    params.source = source;
    device.Draw(texture, {centre.x - lenU / 2, centre.y - lenV / 2, lenU, lenV}, params);
}

void DrawContext::FillQuad(const Affine2D& matrix, const Rect2D& local, Color color, BlendMode blend) {
    const Affine2D full = toTarget * matrix;
    // Off-diagonal terms mean a turn or skew, which an upright fill cannot show; without a white
    // texture such a quad is not drawn.
    if (full.b != 0.0f || full.c != 0.0f) {
        if (white) DrawQuad(*white, matrix, local, color, blend);
        return;
    }
    // Axis-aligned fills skip the texture: a stretched texture under a clip loses slivers to rounding.
    const Color faded = Faded(color);
    if (faded.a == 0 && blend != BlendMode::Replace) return;
    const Vec2 p0 = full.Apply(local.Min());
    const Vec2 p1 = full.Apply({local.XMax(), local.YMax()});
    // The map usually flips y, so the local minimum corner need not be the smaller one in pixels.
    const float x = std::min(p0.x, p1.x), y = std::min(p0.y, p1.y);
    device.FillRect({x, y, std::max(p0.x, p1.x) - x, std::max(p0.y, p1.y) - y}, faded, blend);
}

Rect PixelBounds(const Affine2D& toPixels, const Rect2D& local) {
    const Vec2 corners[4] = {toPixels.Apply({local.x, local.y}), toPixels.Apply({local.x, local.YMax()}),
                             toPixels.Apply({local.XMax(), local.YMax()}),
                             toPixels.Apply({local.XMax(), local.y})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    const int left = static_cast<int>(std::lround(x0));
    const int top = static_cast<int>(std::lround(y0));
    // Rounding the edges instead of the size makes neighbours meet: 0.4 to 10.6 becomes 0 to 11,
    // and a rectangle starting at 10.6 also starts at 11.
    return {left, top, static_cast<int>(std::lround(x1)) - left, static_cast<int>(std::lround(y1)) - top};
}

}  // namespace vora
