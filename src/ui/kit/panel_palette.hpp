#pragma once
// The shades interface surfaces are drawn in, from the screen behind everything to a window's
// panel. The game's screens, the pack screens and the result window draw with the default
// shades; the gallery derives its own from the board colour of the tile palette.
//
//   const PanelPalette& shades = PanelPalette::Game();
//   AddPanel(object, shades.panel);
#include "engine/render/color.hpp"

namespace vora {

/// Colours of the interface's surfaces.
struct PanelPalette {
    /// Behind a screen's content.
    Color screen{16, 19, 27, 255};
    /// Sheets a little lighter than the screen: the level list and the level buttons' faces.
    Color sheet{24, 28, 38, 255};
    /// The bottom bar.
    Color bar{28, 33, 46, 255};
    /// Panels on a screen: the currency counter, the coming-soon card, the gallery's list.
    Color panel{36, 42, 58, 255};
    /// Surfaces above a panel: alternate rows, tiles drawn on a panel.
    Color raised{48, 59, 76, 255};
    /// A window's panel: opaque, so nothing of the screen below shows through its texts.
    Color window{28, 32, 44, 255};

    /// The game's shades.
    static const PanelPalette& Game();
    /// Shades derived from a board colour: the board behind everything, panels and windows
    /// lighter towards white.
    static PanelPalette FromBoard(Color board);
};

/// `a` moved a fraction `t` towards `b`, channel by channel, opaque.
Color MixOpaque(Color a, Color b, float t);

/// The dark ink texts take on light surfaces (the screen's shade).
inline constexpr Color kDarkInk{16, 19, 27, 255};
/// Relative luminance of an opaque colour (sRGB, 0 black to 1 white).
float RelativeLuminance(Color color);
/// Contrast ratio of two opaque colours, 1 to 21; texts need 4.5 on their background.
float ContrastRatio(Color a, Color b);
/// White or the dark ink, whichever reads better on `background`.
Color InkOn(Color background);

}  // namespace vora
