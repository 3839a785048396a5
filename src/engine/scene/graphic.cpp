/*
 * Sets a graphic's opacity from a 0..1 value, treating NaN and infinity as fully opaque.
 */
#include "engine/scene/graphic.hpp"

#include <algorithm>
#include <cmath>

namespace vora {

void Graphic::SetAlpha(float alpha) {
    const float a = std::isfinite(alpha) ? std::clamp(alpha, 0.0f, 1.0f) : 1.0f;
    color.a = static_cast<std::uint8_t>(std::lround(a * 255.0f));
}

}  // namespace vora
