/*
 * Adds a second connection layer to the tile view, with its own renderers, energized flag,
 * conflict state and saved win colour, while the root transform, and so the win's scaling, is
 * shared. Energize, Deenergize and Win pick their renderers by the layer flag and first complete
 * that layer's running tweens, leaving the other layer's alone. They need both renderers of the
 * layer to be set.
 */
#include "gameplay/views/multicolor_tile_view.hpp"

#include "gameplay/views/animation_constants.hpp"
#include "gameplay/views/gameplay_view_host.hpp"
#include "gameplay/views/tile_tweens.hpp"

namespace vora {

using C = AnimationConstants;

void MulticolorTileView::energized2(bool value) {
    // Only a change from off to on queues the sound; setting true again does not.
    if (value && !energized2_) energizeSoundQueued = true;
    energized2_ = value;
}

void MulticolorTileView::InitializeSecondLayer(const Sprite& connectionsOnSprite,
                                               const Sprite& connectionsOffSprite) {
    if (connections2OnRenderer) connections2OnRenderer->sprite = connectionsOnSprite;
    if (connections2OffRenderer) connections2OffRenderer->sprite = connectionsOffSprite;
}

void MulticolorTileView::ApplySpriteRotation(float rot) {
    TileView::ApplySpriteRotation(rot);
    if (connections2Transform) connections2Transform->SetLocalRotation(rot);
}

void MulticolorTileView::KillAnimations(bool complete, bool layer2) {
    if (SpriteRenderer* on = On(layer2)) TileTweens::Kill(on, complete);
    if (SpriteRenderer* off = Off(layer2)) TileTweens::Kill(off, complete);
}

// Nothing is tweened unless the layer's flag is already on, so the flag must be set first.
float MulticolorTileView::Energize(Color color, bool animate, bool layer2) {
    KillAnimations(true, layer2);
    const float d = animate ? C::ENERGIZE_DURATION : 0.0f;
    if (layer2 ? energized2() : energized()) {
        TileTweens::Color(*On(layer2), color, d);
        TileTweens::Alpha(*Off(layer2), 0.0f, d);
    }
    return 0.0f;
}

float MulticolorTileView::Deenergize(Color color, bool animate, bool layer2) {
    KillAnimations(true, layer2);
    const float d = animate ? C::DEENERGIZE_DURATION : 0.0f;
    TileTweens::Color(*Off(layer2), color, d);
    TileTweens::Alpha(*On(layer2), 0.0f, d);
    return 0.0f;
}

float MulticolorTileView::EnergizeConflicted(const std::vector<Color>* colors, bool isConflicted,
                                             bool layer2) {
    if (!layer2) return TileView::EnergizeConflicted(colors, isConflicted);
    // The second layer pulses on its own and leaves the reporting to the first.
    if (isConflicted) KillAnimations(true, true);
    // A null list empties the colours. Ending a conflict resets only this state; the renderer
    // keeps its last pulse colour until another call recolours it.
    conflicted2Colors = colors ? *colors : std::vector<Color>{};
    conflicted2 = isConflicted;
    return 0.0f;
}

void MulticolorTileView::AnimateConflicted() {
    TileView::AnimateConflicted();
    // Writes the colour directly, which is why the layer's tweens are killed when its conflict
    // starts: both would set the same renderer.
    if (conflicted2 && connections2OnRenderer) connections2OnRenderer->color = PulseColor(conflicted2Colors);
}

// Flashes one layer and queues its return at once. Saving the colour per layer keeps flashes of
// both layers from overwriting each other's, though each restarts the shared scale.
float MulticolorTileView::Win(Color color, bool layer2) {
    DeanimateHint();
    KillAnimations(true, layer2);  // settle the energize colours before saving them
    // The flash restarts the scale only: a turn under way (the winning tap's) ends on its quarter.
    TileTweens::KillScale(*rootTransform);
    if (!GameplayViewHost::Current().ReducedMotion())
        TileTweens::Scale(*rootTransform, C::WIN_SCALE, C::WIN_ENERGIZE_DURATION, Ease::InCubic);
    (layer2 ? previous2Color : previousColor) = On(layer2)->color;
    TileTweens::Color(*On(layer2), color, C::WIN_ENERGIZE_DURATION, Ease::InCubic);
    TileTweens::Alpha(*Off(layer2), 0.0f, C::WIN_ENERGIZE_DURATION, Ease::InCubic);
    DeenergizeWin(layer2);
    return 0.0f;
}

// The delay lets Win's rise finish, so the whole flash lasts WIN_ENERGIZE_DURATION plus
// WIN_DEENERGIZE_DURATION. The colour returned to is the one Win saved, so Win has to run first.
void MulticolorTileView::DeenergizeWin(bool layer2) {
    const float delay = C::WIN_ENERGIZE_DURATION;
    if (!GameplayViewHost::Current().ReducedMotion())
        TileTweens::Scale(*rootTransform, 1.0f, C::WIN_DEENERGIZE_DURATION, Ease::OutQuad, delay);
    TileTweens::Color(*On(layer2), layer2 ? previous2Color : previousColor, C::WIN_DEENERGIZE_DURATION,
                      Ease::OutQuad, delay);
}

}  // namespace vora
