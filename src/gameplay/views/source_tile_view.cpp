/*
 * Extends the base tile's energize, win and kill steps to an emitter's background and foreground,
 * skipping a renderer that is null. The win flash colours the background only.
 */
#include "gameplay/views/source_tile_view.hpp"

#include "gameplay/views/animation_constants.hpp"
#include "gameplay/views/tile_tweens.hpp"

namespace vora {

using C = AnimationConstants;

// The connections and the disc are passed to one turn, so they rotate together.
float SourceTileView::ApplyRotation(bool animate) {
    return TurnTransforms({connectionsRotationTransform, specialBackgroundTransform}, animate);
}

void SourceTileView::KillAnimations(bool complete) {
    TileView::KillAnimations(complete);
    if (specialBackgroundRenderer) TileTweens::Kill(specialBackgroundRenderer, complete);
    if (specialForegroundRenderer) TileTweens::Kill(specialForegroundRenderer, complete);
}

float SourceTileView::Energize(Color color, bool animate) {
    TileView::Energize(color, animate);
    if (energized()) {
        const float d = animate ? C::ENERGIZE_DURATION : 0.0f;
        if (specialBackgroundRenderer) TileTweens::Color(*specialBackgroundRenderer, color, d);
        // The foreground takes a blend of backgroundColor and the energy colour, governed by
        // glowAlpha, instead of the plain colour.
        if (specialForegroundRenderer)
            TileTweens::Color(*specialForegroundRenderer, GlowBlend(backgroundColor, glowAlpha, color), d);
    }
    return 0.0f;
}

float SourceTileView::Win(Color color) {
    KillAnimations(true);
    if (specialBackgroundRenderer)
        TileTweens::Color(*specialBackgroundRenderer, color, C::WIN_ENERGIZE_DURATION, Ease::InCubic);
    return TileView::Win(color);
}

// The disc returns to the tile's previousColor, not to a colour of its own, after a delay as long
// as the win's rise.
void SourceTileView::DeenergizeWin() {
    TileView::DeenergizeWin();
    if (specialBackgroundRenderer)
        TileTweens::Color(*specialBackgroundRenderer, previousColor, C::WIN_DEENERGIZE_DURATION,
                          Ease::OutQuad, C::WIN_ENERGIZE_DURATION);
}

}  // namespace vora
