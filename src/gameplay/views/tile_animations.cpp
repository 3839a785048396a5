#include "gameplay/views/tile_animations.hpp"

#include "gameplay/views/multicolor_tile_view.hpp"

namespace vora {
namespace {

/// The multicolour view when the tile is one, so the layer flag can reach it.
MulticolorTileView* Multicolor(TileView* target) {
    return target->tileType == TileType::Multicolor ? dynamic_cast<MulticolorTileView*>(target) : nullptr;
}

}  // namespace

float RotationAnimation::Execute(TileView* target) {
    return target ? target->Rotate(rotation) : 0.0f;
}

float EnergizeAnimation::Execute(TileView* target) {
    if (!target) return 0.0f;
    if (MulticolorTileView* multi = Multicolor(target)) return multi->Energize(color, true, layer2);
    return target->Energize(color, true);
}

float DeenergizeAnimation::Execute(TileView* target) {
    if (!target) return 0.0f;
    if (MulticolorTileView* multi = Multicolor(target)) return multi->Deenergize(color, true, layer2);
    return target->Deenergize(color, true);
}

float EnergizeConflictedAnimation::Execute(TileView* target) {
    if (!target) return 0.0f;
    const std::vector<Color>* list = colors ? &*colors : nullptr;
    if (MulticolorTileView* multi = Multicolor(target))
        return multi->EnergizeConflicted(list, conflicted, layer2);
    // Only multicolour tiles have a second layer to pulse; never let it overwrite the first.
    if (layer2) return 0.0f;
    return target->EnergizeConflicted(list, conflicted);
}

float WinAnimation::Execute(TileView* target) {
    if (!target) return 0.0f;
    if (MulticolorTileView* multi = Multicolor(target)) return multi->Win(color, layer2);
    return target->Win(color);
}

float HintAnimation::Execute(TileView* target) {
    return target ? target->AnimateHint() : 0.0f;
}

}  // namespace vora
