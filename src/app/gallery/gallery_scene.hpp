#pragma once
// The gallery: one scene that shows the presentation pieces working together - Latin, Arabic and
// mixed texts; tinted, turning tiles with an additive glow on a world camera; a masked list of 30
// rows that drags and glides; buttons with their press animation (one pulsing), a switch; a
// window over the dimming layer; a seeded particle burst. Everything sits in the safe area.
//
//   vora --scene gallery
#include <memory>
#include <vector>

#include "app/gallery/gallery_context.hpp"
#include "app/gallery/gallery_palette.hpp"
#include "engine/core/event.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "engine/scene/particle_system.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scroll_view.hpp"
#include "engine/scene/ui_text.hpp"
#include "engine/tween/tween_engine.hpp"
#include "framework/views/view_binder.hpp"
#include "framework/views/view_tweens.hpp"
#include "framework/views/vora_button.hpp"
#include "framework/views/vora_toggle.hpp"
#include "ui/kit/ui_sprites.hpp"
#include "ui/windows/window_factory.hpp"
#include "ui/windows/window_model.hpp"

namespace vora {

class Application;
class Resources;
struct GameRender;

/// Name the gallery is registered under.
inline constexpr const char* kGallerySceneName = "gallery";

/// What the gallery draws and animates with.
struct GalleryServices {
    /// Required; drives every animation of the scene.
    TweenEngine* tweens = nullptr;
    /// Sprites of assets/sprites; without it plain shapes are drawn.
    UiSprites sprites;
    GalleryPalette palette;
};

/// One build of the gallery scene and the context behind it; must outlive the scene's objects.
class GalleryScene {
public:
    /// ArgumentError without a tween engine.
    explicit GalleryScene(GalleryServices services);
    ~GalleryScene();
    GalleryScene(const GalleryScene&) = delete;
    GalleryScene& operator=(const GalleryScene&) = delete;

    /// Creates the scene's objects in `scenes` and starts the context; once.
    void Build(SceneManager& scenes);

    /// Opens the sample window (what "Open window" does).
    void OpenWindow();
    /// Starts the particle burst again from its seeds (what "Burst" does).
    void Burst();

    WindowModel& Windows() const { return *windowModel_; }
    ScrollView& List() const { return *list_; }
    VoraButton& OpenButton() const { return *openButton_; }
    VoraButton& BurstButton() const { return *burstButton_; }
    VoraToggle& Toggle() const { return *toggle_; }
    const std::vector<ParticleSystem*>& BurstSystems() const { return bursts_; }
    /// The rectangle that holds everything except the world-space tiles.
    RectTransform& SafeRoot() const { return *safeRoot_; }
    /// The world-space root the tiles hang from.
    SceneObject& TileRoot() const { return *tileRoot_; }

private:
    class Lifetime;

    void BuildWindowLayer(SceneManager& scenes);
    void BuildInterface(SceneManager& scenes);
    void BuildHeader(SceneObject& safe);
    void BuildList(SceneObject& safe);
    void BuildControls(SceneObject& safe);
    void BuildBurst(SceneObject& safe);
    void BuildTiles(SceneManager& scenes, RectTransform& stage);
    /// Uninstalls the view binder and view tweens when the scene goes.
    void ReleaseScopes();

    GalleryServices services_;
    std::unique_ptr<GalleryContext> context_;
    std::unique_ptr<ViewBinder::Scope> viewBinder_;
    std::unique_ptr<ViewTweens::Scope> viewTweens_;
    ConnectionGroup connections_;
    bool built_ = false;

    WindowModel* windowModel_ = nullptr;
    WindowFactory* windowFactory_ = nullptr;
    ScrollView* list_ = nullptr;
    VoraButton* openButton_ = nullptr;
    VoraButton* burstButton_ = nullptr;
    VoraToggle* toggle_ = nullptr;
    UiText* toggleState_ = nullptr;
    std::vector<ParticleSystem*> bursts_;
    RectTransform* safeRoot_ = nullptr;
    SceneObject* tileRoot_ = nullptr;
};

/// Registers the scene "gallery" on `app`, drawn with `platform`'s presentation; both must outlive the run.
void RegisterGallery(Application& app, TweenEngine& tweens, GameRender& render, const Resources& resources);

}  // namespace vora
