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
    /// A window's panel (slightly see-through over the dimming layer).
    Color window{28, 32, 44, 245};

    /// The game's shades.
    static const PanelPalette& Game();
    /// Shades derived from a board colour: the board behind everything, panels and windows
    /// lighter towards white.
    static PanelPalette FromBoard(Color board);
};

/// `a` moved a fraction `t` towards `b`, channel by channel, opaque.
Color MixOpaque(Color a, Color b, float t);

}  // namespace vora
