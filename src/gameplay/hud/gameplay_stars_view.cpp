/*
 * Collects the star children once at creation, then drives them by child order. With collected 1
 * and maxStars 3, the first three objects show and only the first is lit.
 */
#include "gameplay/hud/gameplay_stars_view.hpp"

#include "engine/runtime/scene_object.hpp"

namespace vora {

void GameplayStarsView::Awake() {
    stars.clear();
    for (SceneObject* child : Object().Children())
        if (auto* star = child->GetComponent<GameplayStar>()) stars.push_back(star);
    SceneView::Awake();
}

void GameplayStarsView::SetStars(int collected, int maxStars) {
    for (std::size_t i = 0; i < stars.size(); ++i) {
        const int index = static_cast<int>(i);
        // The object's SetActive shows or hides the whole star; the star's own, below, lights it.
        stars[i]->Object().SetActive(index < maxStars);
        stars[i]->SetActive(index < collected);
    }
}

}  // namespace vora
