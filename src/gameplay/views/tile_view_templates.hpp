#pragma once
// The built-in tile templates: the object tree, renderers and collider of each tile kind, with the
// shipped sprites. The tile view factory copies one per tile.
#include "engine/render/color.hpp"
#include "engine/runtime/scene_object.hpp"
#include "gameplay/views/tile_sprite_source.hpp"
#include "gameplay/views/tile_view.hpp"

namespace vora {

/// Builders of the tile templates.
struct TileViewTemplates {
    /// Builds the template of `type` under `parent`; `tileBackground` tints the plate under the tile.
    static TileView& Build(TileType type, SceneObject& parent, const SpriteSource& sprites,
                           Color tileBackground);

    /// Sorting orders of the tile layers, back to front.
    static constexpr int kBackgroundOrder = 0;
    static constexpr int kGlowOrder = 1;
    static constexpr int kConnectionsOffOrder = 2;
    static constexpr int kConnectionsOnOrder = 3;
    static constexpr int kSpecialBackOrder = 4;
    static constexpr int kSpecialMiddleOrder = 5;
    static constexpr int kSpecialFrontOrder = 6;
    /// The colour's shape inside a source or destination, over its disc or core.
    static constexpr int kSymbolOrder = 7;
    static constexpr int kWinOrder = 7;
    static constexpr int kHintOrder = 8;
    static constexpr int kLockOrder = 9;
    /// The ring of a held press, over the lock mark.
    static constexpr int kPressRingOrder = 10;
    /// The lock mark's size, a part of the cell, in the cell's lower right corner.
    static constexpr float kLockSize = 0.32f;
    /// Above every part of every tile, so a burst is not hidden by the neighbouring cells.
    static constexpr int kWinBurstOrder = 20;
    /// The hint arrows' colour: white stands out on every skin's dark board and matches no energy.
    static constexpr Color kHintColor = Color::White();
    /// Size of the colour's shape in cells.
    static constexpr float kSymbolSize = 0.34f;
};

}  // namespace vora
