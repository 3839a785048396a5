/*
 * Builds the gameplay tab and shows the gameplay camera's texture in it, fading between levels.
 * Refresh takes the new scene's camera, gives its raycaster and texture to the tab and aims the
 * fade at 1, while FadeOut aims it at 0. Update then moves the opacity towards that target, and
 * LateUpdate swaps in a texture that was made anew. The camera can vanish with its scene, so later
 * calls reach it through Camera(), which checks its life token.
 */
#include "gameplay/flow/gameplay_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "engine/scene/canvas.hpp"
#include "gameplay/flow/gameplay_raw_image.hpp"

namespace vora {

GameplayCamera* GameplayView::Camera() const {
    // The raw pointer is not cleared when the camera dies; only the token tells.
    return cameraToken_.expired() ? nullptr : gameplayCamera;
}

void GameplayView::Activate() {
    // Stored even without a camera, so that Refresh can apply it to one found later.
    isActive = true;
    if (GameplayCamera* camera = Camera()) camera->SetCameraEnabled(true);
}

void GameplayView::Deactivate() {
    isActive = false;
    if (GameplayCamera* camera = Camera()) camera->SetCameraEnabled(false);
}

void GameplayView::Refresh() {
    GameplayCamera* found = nullptr;
    for (GameplayCamera* camera : Scenes().FindObjectsOfType<GameplayCamera>(true)) {
        // Cameras already destroyed are skipped; if several live ones remain, the last in the list
        // wins.
        if (!camera->Object().IsDestroyed()) found = camera;
    }
    if (!found) {
        Log::Error(
            "[Gameplay] GameplayCamera not found. Make sure to add this script to the main camera inside "
            "Gameplay scene.");
        return;
    }
    gameplayCamera = found;
    cameraToken_ = found->LifeToken();

    // A level that finishes loading while the tab is hidden gets a camera that stays off until
    // Activate.
    found->SetCameraEnabled(isActive);
    found->Refresh();
    if (gameplayRaycaster) gameplayRaycaster->SetTargetRaycaster(found->GetRaycaster());
    if (rawImage) {
        // Has to be read before the texture is assigned, or the first picture could not be told
        // from later ones.
        const bool first = !rawImage->texture;
        rawImage->texture = found->RenderTexture();
        // The first level fades in from the black of the empty tab; later ones from where the
        // previous picture faded out to.
        if (first) alpha_ = 0.0f;
        target_ = 1.0f;
        ApplyAlpha();
    }
}

void GameplayView::FadeOut() {
    target_ = 0.0f;
}

void GameplayView::Update() {
    if (alpha_ == target_) return;
    // Unscaled time keeps the fade's pace when game time is slowed or paused. A frame of 0.05 s
    // moves the opacity by 0.25 fading in and by about 0.42 fading out.
    const float step = static_cast<float>(Scenes().Loop().Time().unscaledDeltaTime) /
                       (target_ > alpha_ ? kFadeInSeconds : kFadeOutSeconds);
    // The clamp lands exactly on the target, so the equality test above can end the fade.
    alpha_ = target_ > alpha_ ? std::min(target_, alpha_ + step) : std::max(target_, alpha_ - step);
    ApplyAlpha();
}

void GameplayView::ApplyAlpha() {
    // Before the first picture the tab shows plain black.
    if (!rawImage || !rawImage->texture) return;
    // Rounds to the nearest byte: 0.5 gives 127.5, stored as 128.
    const auto a = static_cast<std::uint8_t>(std::lround(alpha_ * 255.0f));
    rawImage->color = Color{255, 255, 255, a};
}

void GameplayView::LateUpdate() {
    // The camera makes its picture again when the screen changes size; show the new one.
    GameplayCamera* camera = Camera();
    if (camera && rawImage && rawImage->texture && rawImage->texture != camera->RenderTexture())
        rawImage->texture = camera->RenderTexture();
}

GameplayView& CreateGameplayTabView(SceneObject& parent, RectTransform* mainCanvas) {
    SceneManager& scenes = parent.Scenes();
    SceneObject& tab = scenes.CreateObject("GameplayTab", &parent);
    auto& tabRect = tab.AddComponent<RectTransform>();
    tabRect.SetAnchors({0, 0}, {1, 1});
    tabRect.SetSizeDelta({0, 0});
    tab.AddComponent<Canvas>();
    GameplayRaycaster& raycaster = tab.AddComponent<GameplayRaycaster>();

    SceneObject& picture = scenes.CreateObject("GameplayPicture", &tab);
    auto& pictureRect = picture.AddComponent<RectTransform>();
    pictureRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    if (mainCanvas) pictureRect.SetSize(mainCanvas->Size());
    RawImage& image = picture.AddComponent<RawImage>();
    // Black until the first level shows its picture.
    image.color = Color{0, 0, 0, 255};
    // The gameplay camera clears to an opaque colour.
    image.opaque = true;
    picture.AddComponent<GameplayRawImage>(mainCanvas);
    raycaster.SetPicture(&image);

    GameplayView& view = tab.AddComponent<GameplayView>();
    view.rawImage = &image;
    view.gameplayRaycaster = &raycaster;
    return view;
}

}  // namespace vora
