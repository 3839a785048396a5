#pragma once
// Where the gallery puts its pieces, in canvas units of the 1080-wide reference layout inside the
// safe area. Header rows count from the safe area's top, the controls from its bottom, and the
// list takes what is left between them, so taller screens get a longer list.
namespace vora::gallery_layout {

inline constexpr float kMargin = 60.0f;

inline constexpr float kTitleTop = 56.0f;
inline constexpr float kTitleHeight = 104.0f;
inline constexpr float kTitleFont = 76.0f;
inline constexpr float kArabicTop = 172.0f;
inline constexpr float kArabicHeight = 76.0f;
inline constexpr float kArabicFont = 52.0f;
inline constexpr float kMixedTop = 252.0f;
inline constexpr float kMixedHeight = 60.0f;
inline constexpr float kMixedFont = 38.0f;

/// The strip the world-space tiles are centred in.
inline constexpr float kStageTop = 336.0f;
inline constexpr float kStageHeight = 300.0f;
/// Canvas units per world unit of the tile camera.
inline constexpr float kUnitsPerWorldUnit = 100.0f;
inline constexpr int kTileCount = 4;
/// World size and spacing of the tiles.
inline constexpr float kTileSize = 2.0f;
inline constexpr float kTileSpacing = 2.4f;

/// The list: between these distances from the top and the bottom.
inline constexpr float kListTop = 676.0f;
inline constexpr float kListBottom = 596.0f;
inline constexpr int kListRows = 30;
inline constexpr float kRowHeight = 112.0f;
inline constexpr float kRowIcon = 72.0f;
inline constexpr float kRowFont = 40.0f;

/// The two buttons, side by side; centres at -/+ kButtonOffsetX from the middle.
inline constexpr float kButtonBottom = 404.0f;
inline constexpr float kButtonHeight = 150.0f;
inline constexpr float kButtonWidth = 450.0f;
inline constexpr float kButtonOffsetX = 245.0f;
inline constexpr float kButtonFont = 46.0f;

/// The switch row.
inline constexpr float kToggleRowBottom = 206.0f;
inline constexpr float kToggleRowHeight = 120.0f;
inline constexpr float kToggleWidth = 180.0f;
inline constexpr float kToggleHeight = 96.0f;
inline constexpr float kToggleKnob = 76.0f;

inline constexpr float kFooterBottom = 70.0f;
inline constexpr float kFooterHeight = 60.0f;
inline constexpr float kFooterFont = 32.0f;

/// The window, centred on the screen.
inline constexpr float kWindowWidth = 860.0f;
inline constexpr float kWindowHeight = 800.0f;
inline constexpr float kWindowTile = 190.0f;
inline constexpr float kWindowTileBottom = 90.0f;
inline constexpr float kWindowClose = 96.0f;

}  // namespace vora::gallery_layout
