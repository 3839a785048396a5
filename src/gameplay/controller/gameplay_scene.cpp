/*
 * Fills an empty scene with one object per role: camera, background, animation sequencer, optional
 * colour provider, the two view factories and the controller. The camera is made first because the
 * background and the level view factory are handed its address, and the controller comes last,
 * after the objects that provide its views. Registration only stores the builder together with the
 * settings; the building happens when the scene manager calls it.
 */
#include "gameplay/controller/gameplay_scene.hpp"

#include "engine/scene/camera.hpp"
#include "engine/scene/physics2d_raycaster.hpp"
#include "engine/scene/transform.hpp"
#include "gameplay/flow/gameplay_camera.hpp"
#include "gameplay/flow/gameplay_model.hpp"
#include "gameplay/views/color_config_provider.hpp"
#include "gameplay/views/gameplay_background.hpp"
#include "gameplay/views/level_view_factory.hpp"
#include "gameplay/views/tile_view_factory.hpp"
#include "ui/utils/animation_sequencer.hpp"

namespace vora {

void BuildGameplayScene(SceneManager& manager, const GameplaySceneSettings& settings) {
    {
        SceneObject& cameraObject = manager.CreateObject("Main Camera");
        Camera& camera = cameraObject.AddComponent<Camera>();
        camera.orthographicSize = settings.orthographicSize;
        camera.sceneFilter = CameraSceneFilter::OwnScene;
        // The colour of the other tabs' screens, so the strip reads as one surface.
        camera.backgroundColor = Color{16, 19, 27, 255};
        cameraObject.AddComponent<Physics2DRaycaster>();
        cameraObject.AddComponent<GameplayCamera>(settings.device);

        SceneObject& backgroundObject = manager.CreateObject("Background");
        backgroundObject.AddComponent<Transform>();
        auto& background = backgroundObject.AddComponent<GameplayBackground>();
        // Plain pointer to the camera above; it stays valid because both objects belong to this
        // scene.
        background.gameplayCamera = &camera;
        background.spriteSource = settings.spriteSource;

        manager.CreateObject("AnimationSequencer").AddComponent<AnimationSequencer>();
        // Without colours the provider object is not created at all, so code that looks for one
        // must cope with finding none.
        if (settings.colors)
            manager.CreateObject("ColorConfigProvider").AddComponent<ColorConfigProvider>(settings.colors);
        auto& tiles = manager.CreateObject("TileViewFactory").AddComponent<TileViewFactory>();
        tiles.spriteConfigContainer = settings.sprites;
        tiles.spriteSource = settings.spriteSource;
        manager.CreateObject("LevelViewFactory").AddComponent<LevelViewFactory>().gameplayCamera = &camera;
        manager.CreateObject("GameplayController").AddComponent<GameplayController>(settings.controller);
    }
}

void RegisterGameplayScene(SceneManager& scenes, GameplaySceneSettings settings) {
    // The settings are captured by value, since the builder runs long after this call has
    // returned. Its shared pointers keep the colour and sprite tables alive, but the device stays
    // a plain pointer.
    scenes.RegisterScene(framework::GameplayModel::kSceneName,
                         [settings](SceneManager& manager) { BuildGameplayScene(manager, settings); });
}

}  // namespace vora
