#pragma once
// The board pattern behind the level: a quad filling the gameplay camera's view, its pattern
// tiled so that one repeat covers one cell of the scaled level and aligned with the level grid;
// and the skin's particle effects.
#include <string>
#include <vector>

#include "engine/scene/camera.hpp"
#include "engine/scene/particle_system.hpp"
#include "engine/scene/renderer.hpp"
#include "engine/scene/sprite.hpp"
#include "framework/utils/singleton.hpp"
#include "gameplay/views/color_config.hpp"
#include "gameplay/views/tile_sprite_source.hpp"

namespace vora {

/// The background quad's material: the pattern texture and how it is tiled over the quad.
struct BackgroundMaterial {
    /// The "_Color" texture: one repeat of the pattern.
    Sprite colorTexture;
    /// The "_Pattern" tiling (repeats over the quad) and offset (in repeats).
    Vec2 patternScale{1, 1};
    Vec2 patternOffset;
    /// Tint of the pattern; faint so the tiles stand out.
    Color tint{255, 255, 255, 10};
};

/// The gameplay scene's background.
class GameplayBackground : public Renderer {
public:
    GameplayBackground() { sortingOrder = -100; }

    Camera* gameplayCamera = nullptr;
    int mapWidth = 1;
    int mapHeight = 1;
    float scale = 1.0f;
    Vec2 offset;
    BackgroundMaterial material;
    std::vector<ParticleTemplate> particles;
    /// Resolves the texture name given to Configure.
    SpriteSource spriteSource;

    /// Stores the level's grid size, scale and position, sets the pattern, refreshes and starts the
    /// particle effects.
    void Configure(int mapWidth, int mapHeight, float scale, Vec2 offset, const std::string& texture,
                   const std::vector<ParticleTemplate>& particles);
    /// Fits the quad to the camera view and recomputes the tiling and offset.
    void Refresh();

    void Draw(DrawContext& context, const Affine2D& world) override;

protected:
    void Start() override { Refresh(); }

private:
    // What the composed picture was made from; a change makes it again.
    struct ComposedKey {
        const Texture* pattern = nullptr;
        Vec2 tiling;
        Vec2 offset;
        Color tint;
        Color clear;
        Size size;
        Affine2D toTarget;
        bool operator==(const ComposedKey&) const = default;
    };

    void DrawCells(DrawContext& context, const Affine2D& world);

    std::vector<ParticleSystem*> started_;
    // The camera's clear colour with the pattern over it, at the camera picture's size: drawn
    // with one copy instead of a blended quad per cell every frame.
    TextureRef composed_;
    ComposedKey composedKey_;
};

}  // namespace vora
