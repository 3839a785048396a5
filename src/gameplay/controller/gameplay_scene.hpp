#pragma once
// The "Gameplay" scene, built afresh for every level: the camera that draws the picture of the
// gameplay tab, the animation sequencer, the level view factory and the controller.
#include "engine/render/render_device.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "gameplay/controller/gameplay_controller.hpp"
#include "gameplay/views/color_config.hpp"
#include "gameplay/views/tile_sprite_config.hpp"
#include "gameplay/views/tile_sprite_source.hpp"

#include <memory>

namespace vora {

/// What the gameplay scene is built with; everything it points at must outlive the scene.
struct GameplaySceneSettings {
    /// Creates the camera's picture; none: the camera draws on the screen.
    RenderDevice* device = nullptr;
    /// Half the view height in scene units.
    float orthographicSize = 5.0f;
    GameplayControllerSettings controller;
    /// The skins' colours; none: the views' plain fallback.
    std::shared_ptr<const ColorConfigContainer> colors;
    /// The tile sprites by kind and connections, and where their names are loaded from.
    std::shared_ptr<const TileSpriteConfigContainer> sprites;
    SpriteSource spriteSource;
};

/// Builds the gameplay scene's objects into `scenes` (the builder of the "Gameplay" scene).
void BuildGameplayScene(SceneManager& scenes, const GameplaySceneSettings& settings);

/// Registers the builder of the "Gameplay" scene.
void RegisterGameplayScene(SceneManager& scenes, GameplaySceneSettings settings);

}  // namespace vora
