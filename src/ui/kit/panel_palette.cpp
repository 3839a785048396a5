/*
 * Derives surface shades by mixing a board colour towards white, and picks a readable ink by
 * comparing contrast ratios, which rest on relative luminance. The mixing and contrast maths read
 * only red, green and blue.
 */
#include "ui/kit/panel_palette.hpp"

#include <algorithm>
#include <cmath>

namespace vora {

const PanelPalette& PanelPalette::Game() {
    static const PanelPalette palette;
    return palette;
}

PanelPalette PanelPalette::FromBoard(Color board) {
    board.a = 255;
    const Color white = Color::White();
    PanelPalette palette;
    palette.screen = board;
    palette.sheet = board;
    palette.bar = board;
    // A board channel of 100 gives 108 here and 117 for the raised shade.
    palette.panel = MixOpaque(board, white, 0.05f);
    palette.raised = MixOpaque(board, white, 0.11f);
    palette.window = palette.raised;
    return palette;
}

Color MixOpaque(Color a, Color b, float t) {
    // Keep t within 0 to 1, since a result outside 0 to 255 does not fit the byte.
    auto lerp = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(
            std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
    };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), 255};
}

float RelativeLuminance(Color color) {
    auto channel = [](std::uint8_t value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return static_cast<float>(0.2126 * channel(color.r) + 0.7152 * channel(color.g) +
                              0.0722 * channel(color.b));
}

float ContrastRatio(Color a, Color b) {
    const float la = RelativeLuminance(a);
    const float lb = RelativeLuminance(b);
    // Ordering by max and min makes the argument order irrelevant; white on black gives 1.05 /
    // 0.05 = 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color InkOn(Color background) {
    // A tie goes to white.
    return ContrastRatio(Color::White(), background) >= ContrastRatio(kDarkInk, background) ? Color::White()
                                                                                            : kDarkInk;
}

}  // namespace vora
