#pragma once
// Colour helpers over any colour type with a public alpha member `a`.

namespace vora {

struct ColorExtensions {
    /// The colour with its alpha replaced.
    template <typename Color>
    requires requires(Color c) { c.a = 0.0f; }
    static Color WithAlpha(Color color, float alpha) {
        color.a = alpha;
        return color;
    }
};

}  // namespace vora
