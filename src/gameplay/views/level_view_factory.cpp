/*
 * Turns a level's content size, the camera's view and the safe area into one position and one
 * scale, then writes them to the view's transform and to the background when the scene has one.
 * CreateLevelView and LateUpdate both end in Apply, which also records the picture size and safe
 * area it used. LateUpdate compares the current values with that record and works only when one of
 * them differs. Place keeps no state, so the same inputs give the same placement.
 */
#include "gameplay/views/level_view_factory.hpp"

#include <algorithm>
#include <limits>

#include "engine/runtime/scene_manager.hpp"
#include "engine/runtime/scene_object.hpp"
#include "gameplay/views/color_config_provider.hpp"
#include "gameplay/views/gameplay_background.hpp"
#include "gameplay/views/gameplay_view_host.hpp"

namespace vora {
namespace {

/// Content size and shift in cells; zero for a level without tiles.
std::pair<Point2D, Point2D> Content(const LevelModel& level) {
    if (level.TileCount() == 0) return {{0, 0}, {0, 0}};
    return level.FindRealContentSizeAndShift();
}

}  // namespace

// Compares the share of the picture the content would fill at scale 1 with the share the safe area
// offers. With orthographicSize 5 and aspect 0.5 the view is 10 units high and 5 wide, so 6 by 8
// cells fill 1.2 of the width and 0.8 of the height. If the safe area has shares 1.0 and 0.9, the
// width is exceeded and the scale becomes min(1.0 / 1.2, 0.9 / 0.8), about 0.83.
LevelPlacement LevelViewFactory::Place(const LevelModel& levelModel, const Camera& camera, Rect safeArea) {
    LevelPlacement placement;
    const Size pixels = camera.PixelSize();
    const float o = camera.orthographicSize;
    const float a = camera.Aspect();
    const auto [size, shift] = Content(levelModel);
    // These tests guard the divisions below; when one fails the scale stays 1 and only the
    // position is computed.
    if (pixels.width > 0 && pixels.height > 0 && o > 0.0f && a > 0.0f) {
        const float W = static_cast<float>(safeArea.w);
        const float H = static_cast<float>(safeArea.h);
        const float shareW = W / static_cast<float>(pixels.width);
        const float shareH = H / static_cast<float>(pixels.height);
        const float fy = static_cast<float>(size.y) / (2.0f * o);
        const float fx = static_cast<float>(size.x) / (2.0f * o * a);
        if (fy > shareH || fx > shareW) {
            // Only a dimension with content limits the scale.
            float s = std::numeric_limits<float>::max();
            if (fx > 0.0f) s = std::min(s, shareW / fx);
            if (fy > 0.0f) s = std::min(s, shareH / fy);
            placement.scale = s;
        }
    }
    // The centre is that of the safe area, not of the picture, so an inset on one side moves the
    // level away from it.
    const FPoint centre{static_cast<float>(safeArea.x) + static_cast<float>(safeArea.w) * 0.5f,
                        static_cast<float>(safeArea.y) + static_cast<float>(safeArea.h) * 0.5f};
    placement.position = camera.ScreenToWorldPoint(centre);
    return placement;
}

LevelView* LevelViewFactory::CreateLevelView(const LevelModel& levelModel) {
    if (!gameplayCamera)
        Log::Error("[Gameplay] LevelViewFactory has no gameplay camera; the level is placed at the origin.");

    LevelView* view = nullptr;
    if (levelTemplate) {
        view = &levelTemplate(Scenes());
    } else {
        SceneObject& object = Scenes().CreateObject("Level");
        object.AddComponent<Transform>();
        view = &object.AddComponent<LevelView>();
    }
    // A new level may differ in size, so its background is configured in full rather than only
    // moved.
    Apply(*view, levelModel, true);
    return view;
}

void LevelViewFactory::Apply(LevelView& view, const LevelModel& levelModel, bool configureBackground) {
    LevelPlacement placement;
    const Rect area = GameplayViewHost::Current().SafeArea();
    if (gameplayCamera) {
        placement = Place(levelModel, *gameplayCamera, area);
        // Only a placement made through the camera updates this record, which LateUpdate needs to
        // tell a resize from an unchanged picture.
        placedPixels_ = gameplayCamera->PixelSize();
    }
    placedArea_ = area;
    // A view from levelTemplate may come without a Transform, so one is added on demand.
    Transform* transform = view.Object().GetComponent<Transform>();
    if (!transform) transform = &view.Object().AddComponent<Transform>();
    transform->SetLocalPosition(placement.position);
    transform->SetLocalScale({placement.scale, placement.scale});

    // The background is optional scene dressing; only an existing one is configured.
    if (auto* background = Scenes().FindObjectOfType<GameplayBackground>()) {
        const auto [size, shift] = Content(levelModel);
        if (configureBackground) {
            const ColorConfig& config = ColorConfigProvider::GetColorConfig();
            background->Configure(size.x, size.y, placement.scale, placement.position,
                                  config.backgroundTexture, config.particles);
        } else {
            // The level itself is unchanged here, so the content size, texture and particles from
            // the earlier Configure stay in force and only scale and offset follow.
            background->scale = placement.scale;
            background->offset = placement.position;
            background->Refresh();
        }
    }
}

void LevelViewFactory::LateUpdate() {
    if (!gameplayCamera) return;
    const Size pixels = gameplayCamera->PixelSize();
    const Rect area = GameplayViewHost::Current().SafeArea();
    if (pixels == placedPixels_ && area == placedArea_) return;
    LevelView* view = Scenes().FindObjectOfType<LevelView>();
    if (!view || !view->levelModel) {
        // Nothing shown yet; the background still fills the new view.
        if (auto* background = Scenes().FindObjectOfType<GameplayBackground>()) background->Refresh();
        // Recording the values here too makes the background refresh once per change instead of on
        // each call while no level is shown.
        placedPixels_ = pixels;
        placedArea_ = area;
        return;
    }
    Apply(*view, *view->levelModel, false);
}

}  // namespace vora
