#pragma once
// Creates the level view and places it in the middle of the safe area, shrinking a level that
// would not fit (never enlarging one), and configures the background to match. When the camera's
// picture or the safe area changes size (the window was resized) the level is placed again.
#include <functional>

#include "engine/scene/camera.hpp"
#include "framework/utils/singleton.hpp"
#include "gameplay/views/level_view.hpp"

namespace vora {

/// Where a level goes and how large it is drawn.
struct LevelPlacement {
    Vec2 position;
    float scale = 1.0f;
};

/// The scene's maker of level views.
class LevelViewFactory : public Singleton<LevelViewFactory> {
public:
    /// Builds the level template in the scene; empty: a plain object with a LevelView.
    std::function<LevelView&(SceneManager&)> levelTemplate;
    /// The orthographic camera of the gameplay scene.
    Camera* gameplayCamera = nullptr;

    /// A new level view, placed and scaled; the caller then calls Initialize.
    LevelView* CreateLevelView(const LevelModel& levelModel);
    /// Position and scale of a level in the safe area (screen pixels) seen by the camera.
    static LevelPlacement Place(const LevelModel& levelModel, const Camera& camera, Rect safeArea);

protected:
    /// Places the shown level again after a change of the picture's size or the safe area.
    void LateUpdate() override;

private:
    /// Places the view's transform and fits the background to it.
    void Apply(LevelView& view, const LevelModel& levelModel, bool configureBackground);

    Size placedPixels_;
    Rect placedArea_;
};

}  // namespace vora
