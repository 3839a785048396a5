#pragma once
// A gameplay scene on a manual clock: a 108x192 screen seen by an orthographic camera (10 pixels a
// unit) with a collider raycaster, the shipped colour and sprite configurations, a test host and
// a recording sound player. Levels come from small records built in the test.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/camera.hpp"
#include "engine/scene/physics2d_raycaster.hpp"
#include "engine/scene/transform.hpp"
#include "framework/views/view_fixture.hpp"
#include "gameplay/views/color_config_provider.hpp"
#include "gameplay/views/gameplay_view_host.hpp"
#include "gameplay/views/level_view_factory.hpp"
#include "gameplay/views/puzzle_sounds.hpp"
#include "gameplay/views/tile_view_factory.hpp"
#include "puzzle/gameplay_model.hpp"
#include "support/level_builder.hpp"

namespace vora::testing {

inline const std::filesystem::path kAssets = std::filesystem::path(VORA_SOURCE_DIR) / "assets";

/// A host whose answers the test sets.
struct TestHost : IGameplayViewHost {
    Rect safeArea{0, 0, 108, 192};
    std::string skin = "default";
    bool hints = false;
    Rect SafeArea() const override { return safeArea; }
    std::string CurrentSkin() const override { return skin; }
    bool HintsEnabled() const override { return hints; }
};

/// Writes the name of every sound played.
struct RecordingSounds : IPuzzleSounds {
    std::vector<std::string> played;
    void PlayRotateSund() override { played.push_back("rotate"); }
    void PlayStarSound() override { played.push_back("star"); }
    void PlayDestinationSound() override { played.push_back("destination"); }
    void ToggleConflictSound(bool on) override { played.push_back(on ? "conflict on" : "conflict off"); }
    void PlayWinSound() override { played.push_back("win"); }
    void PlayWifiSound() override { played.push_back("wifi"); }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& p : played) n += p == name ? 1 : 0;
        return n;
    }
};

class GameplayViewsTest : public ViewTest {
protected:
    GameplayViewsTest() {
        SceneObject& cameraObject = Make("GameplayCamera");
        cameraObject.AddComponent<Transform>();
        camera = &cameraObject.AddComponent<Camera>();
        camera->orthographicSize = 9.6f;
        cameraObject.AddComponent<Physics2DRaycaster>();
        colors = std::make_shared<ColorConfigContainer>(
            ColorConfigContainer::Load(kAssets / "visual/color_configs.json"));
        sprites = std::make_shared<TileSpriteConfigContainer>(
            TileSpriteConfigContainer::Load(kAssets / "visual/tile_sprites.json"));
    }

    /// Creates the provider and factories (after the test set the host's skin).
    void MakeScene() {
        Make("ColorConfigProvider").AddComponent<ColorConfigProvider>(colors);
        TileViewFactory::Instance()->spriteConfigContainer = sprites;
        LevelViewFactory::Instance()->gameplayCamera = camera;
    }
    /// Builds the level, its model and its view, initialised.
    LevelView& Load(const LevelBuilder& builder) {
        if (!TileViewFactory::Instance()->spriteConfigContainer) MakeScene();
        level = builder.Build();
        model = std::make_unique<GameplayModel>(level.get());
        model->Initialize();
        LevelView* view = LevelViewFactory::Instance()->CreateLevelView(*level);
        view->Initialize(*level);
        levelView = view;
        return *view;
    }
    TileView& Tile(int id) { return *levelView->tiles.at(id); }
    const ColorConfig& Config() const { return colors->colorConfigs[0]; }
    /// Steps 1/60 s frames for about `seconds`.
    void Run(double seconds) {
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) Step(1.0 / 60.0);
    }

    TestHost host;
    GameplayViewHost::Scope hostScope{host};
    RecordingSounds sounds;
    PuzzleSounds::Scope soundsScope{sounds};
    Camera* camera = nullptr;
    std::shared_ptr<ColorConfigContainer> colors;
    std::shared_ptr<TileSpriteConfigContainer> sprites;
    std::unique_ptr<LevelModel> level;
    std::unique_ptr<GameplayModel> model;
    LevelView* levelView = nullptr;
};

/// Source (colour 1) at the bottom, two straight tiles, destination (target 1) on top; the first
/// straight tile lies across (rotation 1) unless `solved`.
inline LevelBuilder Column(bool solved) {
    LevelBuilder b(1, 4);
    b.Tile(TileType::Source, {0, 0}, {{1, {N}}});
    b.Tile(TileType::Standard, {0, 1}, {{0, {N, S}}}, solved ? 0 : 1);
    b.Tile(TileType::Standard, {0, 2}, {{0, {N, S}}});
    b.Tile(TileType::Destination, {0, 3}, {{1, {S}}});
    return b;
}

}  // namespace vora::testing
