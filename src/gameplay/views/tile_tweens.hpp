#pragma once
// The tweens the tile views run on their renderers and transforms, keyed by the renderer or
// transform so that one call stops all of them; a transform's scale has a key of its own, so a
// flash can restart the scale while a turn goes on to its quarter. Without an installed tween engine, or for
// a zero duration without delay, the end value is set at once.
#include "engine/render/color.hpp"
#include "engine/scene/sprite_renderer.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/ease.hpp"

namespace vora {

class SceneObject;

struct TileTweens {
    /// Colour of the renderer to `color`.
    static void Color(SpriteRenderer& renderer, vora::Color color, float duration, Ease ease = Ease::OutQuad,
                      float delay = 0.0f);
    /// Alpha of the renderer to `alpha` (0..1).
    static void Alpha(SpriteRenderer& renderer, float alpha, float duration, Ease ease = Ease::OutQuad,
                      float delay = 0.0f);
    /// Rotation to `degrees` by the shorter way round.
    static void Rotation(Transform& transform, float degrees, float duration);
    /// Uniform scale to `scale`.
    static void Scale(Transform& transform, float scale, float duration, Ease ease = Ease::OutQuad,
                      float delay = 0.0f);
    /// Stops the tweens of a renderer or the turn of a transform, jumping to their ends with `complete`.
    static void Kill(const void* target, bool complete);
    /// Stops the scale tweens of a transform where they are.
    static void KillScale(const Transform& transform);
    /// Stops, where they are, every tween of the renderers and transforms of `object` and the objects
    /// under it: nothing may write to a tile after it is gone (a restart during the win flash).
    static void KillAllUnder(const SceneObject& object);
    static bool IsTweening(const void* target);
};

}  // namespace vora
