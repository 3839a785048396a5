#pragma once
// A colour as config assets store it: r, g, b, a in 0..1.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/json.hpp"
#include "engine/render/color.hpp"

namespace vora {

/// An authored colour with float channels (white by default).
struct ConfigColor {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    /// The 8-bit colour; channels outside 0..1 (or not numbers) are clamped.
    Color ToColor() const {
        auto channel = [](float v) {
            if (!(v > 0.0f)) return std::uint8_t{0};
            return v >= 1.0f ? std::uint8_t{255} : static_cast<std::uint8_t>(std::lround(v * 255.0f));
        };
        return {channel(r), channel(g), channel(b), channel(a)};
    }
    static ConfigColor From(Color c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

    VORA_JSON(ConfigColor, r, g, b, a)
};

}  // namespace vora
