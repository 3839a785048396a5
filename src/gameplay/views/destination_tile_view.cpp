/*
 * Extends the tile animations of TileView to the parts a destination adds: its special background
 * and foreground, the glow, the win ring and the sparks. Energize, Deenergize and Win first end
 * the running animations, then start new tweens from the state that leaves. A conflict fades the
 * lit parts and then writes a pulse straight into the unlit background. DeenergizeWin leads the
 * background from the win flash back to previousColor.
 */
#include "gameplay/views/destination_tile_view.hpp"

#include <cmath>

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "gameplay/views/animation_constants.hpp"
#include "gameplay/views/gameplay_view_host.hpp"
#include "gameplay/views/puzzle_sounds.hpp"
#include "gameplay/views/tile_tweens.hpp"

namespace vora {

using C = AnimationConstants;

// Both transforms go into one call, so the socket's background turns along with the connections.
float DestinationTileView::ApplyRotation(bool animate) {
    return TurnTransforms({connectionsRotationTransform, specialBackgroundTransform}, animate);
}

// The base class ends its own tweens first, then the special renderers follow with the same
// `complete` flag. The win ring is not in this list; Win ends its tweens itself.
void DestinationTileView::KillAnimations(bool complete) {
    TileView::KillAnimations(complete);
    for (SpriteRenderer* r :
         {specialBackgroundOnRenderer, specialBackgroundOffRenderer, specialForegroundRenderer})
        if (r) TileTweens::Kill(r, complete);
}

// The flag is cleared once the sound is played, so one queued request sounds once. Energize calls
// this only when animating; an instant change leaves the request queued.
void DestinationTileView::HandleSounds() {
    if (!energizeSoundQueued) return;
    PuzzleSounds::Current().PlayDestinationSound();
    energizeSoundQueued = false;
}

float DestinationTileView::Energize(Color color, bool animate) {
    if (animate) HandleSounds();
    KillAnimations(true);
    // An instant change takes the same path as an animated one, with a duration of zero.
    const float d = animate ? C::ENERGIZE_DURATION : 0.0f;
    // For a tile that is not energized the call ends here, with its running animations stopped and
    // no new colours set.
    if (energized()) {
        TileTweens::Color(*connectionsOnRenderer, color, d);
        TileTweens::Alpha(*connectionsOffRenderer, 0.0f, d);
        if (specialBackgroundOnRenderer) TileTweens::Color(*specialBackgroundOnRenderer, color, d);
        if (specialBackgroundOffRenderer) TileTweens::Alpha(*specialBackgroundOffRenderer, 0.0f, d);
        if (specialForegroundRenderer)
            TileTweens::Color(*specialForegroundRenderer, GlowBlend(backgroundColor, glowAlpha, color), d);
        if (glow && glowRenderer) TileTweens::Color(*glowRenderer, color, d);
    }
    return 0.0f;
}

// The mirror of Energize: the colour goes to the unlit renderers while the lit ones fade to alpha
// 0.
float DestinationTileView::Deenergize(Color color, bool animate) {
    KillAnimations(true);
    const float d = animate ? C::DEENERGIZE_DURATION : 0.0f;
    TileTweens::Color(*connectionsOffRenderer, color, d);
    TileTweens::Alpha(*connectionsOnRenderer, 0.0f, d);
    if (specialBackgroundOnRenderer) TileTweens::Alpha(*specialBackgroundOnRenderer, 0.0f, d);
    if (specialBackgroundOffRenderer) TileTweens::Color(*specialBackgroundOffRenderer, color, d);
    if (specialForegroundRenderer) TileTweens::Color(*specialForegroundRenderer, specialSpriteOffColor, d);
    // A template without a glow sprite keeps its glow renderer as authored.
    if (glow && glowRenderer && glowRenderer->sprite)
        TileTweens::Color(*glowRenderer, Color::Transparent(), d);
    return 0.0f;
}

float DestinationTileView::EnergizeConflicted(const std::vector<Color>* colors, bool isConflicted) {
    TileView::EnergizeConflicted(colors, isConflicted);
    // Fading out the lit background uncovers the unlit one, which AnimateConflicted colours. With
    // isConflicted false only the base class acts.
    if (isConflicted) {
        if (specialBackgroundOnRenderer)
            TileTweens::Alpha(*specialBackgroundOnRenderer, 0.0f, C::CONFLICT_FADE_DURATION);
        if (specialForegroundRenderer)
            TileTweens::Color(*specialForegroundRenderer, specialSpriteOffColor, C::CONFLICT_FADE_DURATION);
    }
    return 0.0f;
}

void DestinationTileView::AnimateConflicted() {
    TileView::AnimateConflicted();
    // The colour is assigned directly, without a tween, so the pulse advances only as often as
    // this is called.
    if (conflicted && specialBackgroundOffRenderer)
        specialBackgroundOffRenderer->color = PulseColor(conflictedColors);
}

void DestinationTileView::PlayWinBurst(Color color) {
    // Under reduced motion no sparks fly: the socket's flash and its fading ring show the win.
    if (!winBurst || GameplayViewHost::Current().ReducedMotion()) return;
    // Particles live in the camera's space: a cell of the scaled level is `cell` units there.
    auto* own = winBurst->Object().GetComponent<Transform>();
    // The cell size is the distance between the transformed points (0,0) and (1,0). Taking the
    // length of the difference keeps it right when the object is rotated.
    float cell = 1.0f;
    if (own) {
        const Vec2 a = own->TransformPoint({0, 0});
        const Vec2 b = own->TransformPoint({1, 0});
        cell = std::hypot(b.x - a.x, b.y - a.y);
        // The negated comparison also catches NaN, so a collapsed or broken scale falls back to a
        // cell of one unit.
        if (!(cell > 0.0f) || !std::isfinite(cell)) cell = 1.0f;
    }
    // The constants are in cells. At a level scale of 0.5 the speed 3 becomes 1.5, and the sizes
    // 0.45 and 0.1 become 0.225 and 0.05.
    winBurst->startSpeed = C::WIN_BURST_SPEED * cell;
    winBurst->startSize = C::WIN_BURST_START_SIZE * cell;
    winBurst->endSize = C::WIN_BURST_END_SIZE * cell;
    winBurst->startColor = color.WithAlpha(255);
    // Only the alpha differs from the start colour, so a spark fades without changing hue.
    winBurst->endColor = color.WithAlpha(0);
    // Every socket throws its own pattern.
    winBurst->seed = 1 + static_cast<std::uint64_t>(id < 0 ? -id : id);
    // Started last, once colours, sizes and seed are set. The seed is at least 1: id 0 gives 1 and
    // id 5 gives 6.
    winBurst->Play();
}

float DestinationTileView::Win(Color color) {
    KillAnimations(true);
    // The sparks take the colour the socket is lit in; the flash itself is the win colour.
    const Color lit = specialBackgroundOnRenderer && specialBackgroundOnRenderer->color.a > 0
                          ? specialBackgroundOnRenderer->color
                          : color;
    // The colour for the sparks was read above, before this tween starts to move the renderer
    // towards the win colour.
    if (specialBackgroundOnRenderer)
        TileTweens::Color(*specialBackgroundOnRenderer, color, C::WIN_ENERGIZE_DURATION, Ease::InCubic);
    if (winRenderer && winTransform) {
        // A ring from an earlier win may still be fading. Its tweens are dropped without
        // completing, because colour and scale are set afresh below.
        TileTweens::Kill(winRenderer, false);
        TileTweens::KillScale(*winTransform);
        winRenderer->color = connectionsOnRenderer->color;
        winTransform->SetLocalScale({1, 1});
        TileTweens::Alpha(*winRenderer, 0.0f, C::DESTINATION_WIN_DURATION, Ease::OutSine);
        // Under reduced motion the ring stays at scale 1 and only fades; otherwise it grows to 4
        // in the same 0.6 seconds.
        if (!GameplayViewHost::Current().ReducedMotion())
            TileTweens::Scale(*winTransform, C::DESTINATION_WIN_SCALE, C::DESTINATION_WIN_DURATION,
                              Ease::OutSine);
    }
    PlayWinBurst(lit);
    return TileView::Win(color);
}

void DestinationTileView::DeenergizeWin() {
    TileView::DeenergizeWin();
    if (specialBackgroundOnRenderer)
        TileTweens::Color(*specialBackgroundOnRenderer, previousColor, C::WIN_DEENERGIZE_DURATION,
                          Ease::OutQuad, C::WIN_ENERGIZE_DURATION);
}

}  // namespace vora
