#pragma once
// The leaves of the level view's sequences: each calls one tile view operation and returns its
// duration. On a multicolour tile the layer flag selects the layer.
#include <optional>
#include <vector>

#include "engine/render/color.hpp"
#include "gameplay/views/tile_view.hpp"
#include "ui/utils/base_animation.hpp"

namespace vora {

/// Turns the tile to `rotation` degrees.
class RotationAnimation : public BaseAnimation<TileView> {
public:
    explicit RotationAnimation(float rotation) : rotation(rotation) {}
    float rotation;
    float Execute(TileView* target) override;
};

/// Lights a layer in `color`.
class EnergizeAnimation : public BaseAnimation<TileView> {
public:
    EnergizeAnimation(Color color, bool layer2) : color(color), layer2(layer2) {}
    Color color;
    bool layer2;
    float Execute(TileView* target) override;
};

/// Switches a layer off to `color`.
class DeenergizeAnimation : public BaseAnimation<TileView> {
public:
    DeenergizeAnimation(Color color, bool layer2) : color(color), layer2(layer2) {}
    Color color;
    bool layer2;
    float Execute(TileView* target) override;
};

/// Starts (with colours) or stops the conflict pulse of a layer.
class EnergizeConflictedAnimation : public BaseAnimation<TileView> {
public:
    EnergizeConflictedAnimation(std::optional<std::vector<Color>> colors, bool conflicted, bool layer2)
        : colors(std::move(colors)), conflicted(conflicted), layer2(layer2) {}
    std::optional<std::vector<Color>> colors;
    bool conflicted;
    bool layer2;
    float Execute(TileView* target) override;
};

/// Flashes a layer in `color` for the win.
class WinAnimation : public BaseAnimation<TileView> {
public:
    WinAnimation(Color color, bool layer2) : color(color), layer2(layer2) {}
    Color color;
    bool layer2;
    float Execute(TileView* target) override;
};

/// Starts the hint pulse.
class HintAnimation : public BaseAnimation<TileView> {
public:
    float Execute(TileView* target) override;
};

}  // namespace vora
