#include "ui/kit/panel_palette.hpp"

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
    palette.panel = MixOpaque(board, white, 0.05f);
    palette.raised = MixOpaque(board, white, 0.11f);
    palette.window = palette.raised;
    return palette;
}

Color MixOpaque(Color a, Color b, float t) {
    auto lerp = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(
            std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
    };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), 255};
}

}  // namespace vora
