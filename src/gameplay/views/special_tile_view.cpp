/*
 * Keeps a symbol's rotation and colour in step with the base tile by pairing the base class's
 * steps with matching ones for the symbol. The symbol is optional; without its renderer only the
 * base colour steps run.
 */
#include "gameplay/views/special_tile_view.hpp"

#include "gameplay/views/animation_constants.hpp"
#include "gameplay/views/puzzle_sounds.hpp"
#include "gameplay/views/tile_tweens.hpp"

namespace vora {

using C = AnimationConstants;

void SpecialTileView::ApplySpriteRotation(float rot) {
    TileView::ApplySpriteRotation(rot);
    if (specialTransform) specialTransform->SetLocalRotation(rot);
}

void SpecialTileView::KillAnimations(bool complete) {
    TileView::KillAnimations(complete);
    if (specialRenderer) TileTweens::Kill(specialRenderer, complete);
}

// The queue is cleared for other tile types too, so a forced-colour tile stays silent and keeps no
// stale request.
void SpecialTileView::HandleSounds() {
    if (!energizeSoundQueued) return;
    if (tileType == TileType::Wifi) PuzzleSounds::Current().PlayWifiSound();
    if (tileType == TileType::Star) PuzzleSounds::Current().PlayStarSound();
    energizeSoundQueued = false;
}

float SpecialTileView::Energize(Color color, bool animate) {
    TileView::Energize(color, animate);
    // Sound depends on the queue alone, not on energized(), and an unanimated call, such as
    // showing a state at once, does not trigger it here.
    if (animate) HandleSounds();
    if (energized() && specialRenderer)
        TileTweens::Color(*specialRenderer, color, animate ? C::ENERGIZE_DURATION : 0.0f);
    return 0.0f;
}

float SpecialTileView::Deenergize(Color color, bool animate) {
    TileView::Deenergize(color, animate);
    // The color argument serves the connections; the symbol has its own unlit colour.
    if (specialRenderer)
        TileTweens::Color(*specialRenderer, specialSpriteOffColor, animate ? C::DEENERGIZE_DURATION : 0.0f);
    return 0.0f;
}

float SpecialTileView::Win(Color color) {
    KillAnimations(true);
    TileView::Win(color);
    if (specialRenderer) TileTweens::Color(*specialRenderer, color, C::WIN_ENERGIZE_DURATION, Ease::InCubic);
    return 0.0f;
}

// The delay matches the rise started in Win, so the symbol fades back only after reaching the win
// colour.
void SpecialTileView::DeenergizeWin() {
    TileView::DeenergizeWin();
    if (specialRenderer)
        TileTweens::Color(*specialRenderer, previousColor, C::WIN_DEENERGIZE_DURATION, Ease::OutQuad,
                          C::WIN_ENERGIZE_DURATION);
}

void SpecialTileView::AnimateConflicted() {
    TileView::AnimateConflicted();
    if (conflicted && specialRenderer) specialRenderer->color = PulseColor(conflictedColors);
}

}  // namespace vora
