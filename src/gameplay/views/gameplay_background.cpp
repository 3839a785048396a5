/*
 * Fits a quad to the camera's view, works out how many pattern repeats cover it and draws them
 * aligned with the level grid. Configure stores the level's geometry, lets Refresh derive tiling
 * and offset from it, then starts the particle effects. Draw keeps a composed picture of clear
 * colour and pattern and rebuilds it when its key changes. Where such a picture cannot be used or
 * created, the cells are drawn one by one.
 */
#include "gameplay/views/gameplay_background.hpp"

#include <cmath>
#include <exception>

#include "engine/render/render_device.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/transform.hpp"

namespace vora {

void GameplayBackground::Configure(int width, int height, float levelScale, Vec2 levelOffset,
                                   const std::string& texture,
                                   const std::vector<ParticleTemplate>& templates) {
    mapWidth = width;
    mapHeight = height;
    scale = levelScale;
    offset = levelOffset;
    particles = templates;
    // Without a source or a texture name the sprite stays empty, and Draw then leaves the pattern
    // out.
    material.colorTexture = spriteSource && !texture.empty() ? spriteSource(texture) : Sprite{};
    // Has to follow the assignments above, because it reads the scale, offset and map size.
    Refresh();
    for (const ParticleTemplate& t : particles) {
        SceneObject& object = Scenes().CreateObject(t.name.empty() ? "Particles" : t.name, &Object());
        object.AddComponent<Transform>();
        auto& system = object.AddComponent<ParticleSystem>();
        // Held back until the settings below are in place; Play then starts the system explicitly.
        system.playOnEnable = false;
        if (spriteSource && !t.sprite.empty()) system.sprite = spriteSource(t.sprite);
        system.emissionRate = t.emissionRate;
        system.duration = t.duration;
        system.loop = t.loop;
        system.lifetime = t.lifetime;
        system.startSpeed = t.startSpeed;
        system.direction = t.direction;
        system.spread = t.spread;
        system.startColor = t.startColor;
        system.endColor = t.endColor;
        system.startSize = t.startSize;
        system.endSize = t.endSize;
        system.additive = t.additive;
        system.maxParticles = t.maxParticles;
        // One step above the pattern: with the default order of -100 the particles are at -99.
        system.sortingOrder = sortingOrder + 1;
        system.Play();
        started_.push_back(&system);
    }
}

void GameplayBackground::Refresh() {
    if (!gameplayCamera) return;
    // orthographicSize is half the view's height: size 5 with aspect 0.5 gives a quad 5 wide and
    // 10 high.
    const float h = 2.0f * gameplayCamera->orthographicSize;
    const float w = h * gameplayCamera->Aspect();
    Transform* own = Object().GetComponent<Transform>();
    if (!own) own = &Object().AddComponent<Transform>();
    if (Transform* camera = gameplayCamera->Object().GetComponent<Transform>())
        own->SetWorldPosition(camera->WorldPosition());
    own->SetLocalScale({w, h});
    // A zero or broken scale would tile the pattern infinitely often.
    const float s = std::isfinite(scale) && scale > 0.0f ? scale : 1.0f;
    // Repeats across the view: a width of 5 at scale 0.5 shows 10 cells.
    const float tx = w / s;
    const float ty = h / s;
    material.patternScale = {tx, ty};
    // Splits the incomplete repeat evenly between both edges. The half step below then puts a
    // cell's centre mid-view for an odd map size and a cell border there for an even one. With tx
    // = 10 and mapWidth = 5, 10 + 5 is odd, so fx = 0.5 and the middle lies at 5 - 0.5 = 4.5, the
    // centre of a cell.
    float fx = (tx - std::floor(tx)) / 2.0f;
    float fy = (ty - std::floor(ty)) / 2.0f;
    if ((static_cast<long>(std::floor(tx)) + mapWidth) % 2 != 0) fx += 0.5f;
    if ((static_cast<long>(std::floor(ty)) + mapHeight) % 2 != 0) fy += 0.5f;
    // The level offset is divided by the scale to count in repeats. It is negated because lowering
    // the texture coordinate moves the pattern in the positive direction.
    material.patternOffset = {-(fx + offset.x / s), -(fy + offset.y / s)};
}

void GameplayBackground::Draw(DrawContext& context, const Affine2D& world) {
    const Sprite& pattern = material.colorTexture;
    const Vec2 tiling = material.patternScale;
    // The negated comparisons reject NaN too. The limit of 512 bounds the loops in DrawCells,
    // which issue one quad per repeat.
    if (!pattern || !(tiling.x > 0.0f) || !(tiling.y > 0.0f) || tiling.x > 512.0f || tiling.y > 512.0f)
        return;
    // The quad fills the camera's view, so the composed picture can replace what the camera
    // cleared to; only a camera drawing into a picture of its own (the gameplay picture) has a
    // known size and colour to compose with.
    const TextureRef& target = context.device.Target();
    // A replacing copy is only right over an opaque clear colour and at full alpha; otherwise the
    // cells have to be blended.
    if (!gameplayCamera || !target || gameplayCamera->targetTexture != target ||
        gameplayCamera->backgroundColor.a != 255 || context.alpha < 1.0f) {
        DrawCells(context, world);
        return;
    }
    // Everything the picture depends on, including the full transform, so moving the camera
    // relative to the quad rebuilds it.
    const ComposedKey key{pattern.texture.get(),           tiling,
                          material.patternOffset,          material.tint,
                          gameplayCamera->backgroundColor, {target->Width(), target->Height()},
                          context.toTarget * world};
    if (!composed_ || !(key == composedKey_)) {
        // Released before the new target is requested, so both need not fit in memory. If creation
        // fails it stays empty, and the next frame tries again.
        composed_.reset();
        try {
            TextureRef made = context.device.CreateTarget(key.size.width, key.size.height);
            {
                // The inner braces end the redirection before the picture is stored and drawn as a
                // source.
                ScopedRenderTarget scope(context.device, made);
                context.device.Clear(key.clear);
                DrawCells(context, world);
            }
            composed_ = std::move(made);
            composedKey_ = key;
        } catch (const std::exception&) {
            // No room for the picture: draw the cells every frame instead.
            DrawCells(context, world);
            return;
        }
    }
    DrawParams params;
    // The picture already contains the clear colour, so it overwrites the target instead of
    // blending.
    params.blend = BlendMode::Replace;
    context.device.Draw(*composed_,
                        FRect{0, 0, static_cast<float>(key.size.width), static_cast<float>(key.size.height)},
                        params);
}

// Relies on the checks in Draw: both tilings must be positive, as they are divided by here.
void GameplayBackground::DrawCells(DrawContext& context, const Affine2D& world) {
    const Sprite& pattern = material.colorTexture;
    const Vec2 tiling = material.patternScale;
    // Texture coordinate u * tiling + offset: repeat k spans u in [(k - offset) / tiling, (k + 1 - offset) /
    // tiling].
    const Vec2 o = material.patternOffset;
    // Rounds outwards so that partly visible repeats at both edges are included: tiling 5.4 with
    // offset -0.2 runs from -1 up to but not including 6, seven columns.
    const int kx0 = static_cast<int>(std::floor(o.x));
    const int kx1 = static_cast<int>(std::ceil(tiling.x + o.x));
    const int ky0 = static_cast<int>(std::floor(o.y));
    const int ky1 = static_cast<int>(std::ceil(tiling.y + o.y));
    const float cw = 1.0f / tiling.x;
    const float ch = 1.0f / tiling.y;
    for (int kx = kx0; kx < kx1; ++kx)
        for (int ky = ky0; ky < ky1; ++ky) {
            // Inverts u * tiling + offset for repeat kx, then shifts by -0.5 because the quad is
            // centred on its origin.
            const Rect2D cell{-0.5f + (static_cast<float>(kx) - o.x) * cw,
                              -0.5f + (static_cast<float>(ky) - o.y) * ch, cw, ch};
            context.DrawQuad(*pattern.texture, world, cell, material.tint);
        }
}

}  // namespace vora
