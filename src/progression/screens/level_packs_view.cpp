/*
 * Stacks the pack cards from the bottom up and scrolls the list to the player's pack. On
 * registration the mediator has the view place the factory's cards, then turns a pack index into a
 * normalized scroll position. It works that position out again whenever the packs tab is shown.
 */
#include "progression/screens/level_packs_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scroll_view.hpp"
#include "framework/views/scroll_tween.hpp"
#include "progression/screens/level_pack_button.hpp"
#include "progression/screens/level_pack_button_factory.hpp"

namespace vora {

void LevelPacksView::SetButtons(const std::vector<LevelPackButton*>& buttons) {
    if (!container) return;
    const float step = kCardHeight + kCardSpacing;
    // The extra gap leaves space above the last card: three cards give 40 + 3 * 340 = 1060, and
    // pack 2 spans 720 to 1020.
    const float height = kCardSpacing + step * static_cast<float>(buttons.size());
    container->SetSizeDelta({container->SizeDelta().x, height});
    for (LevelPackButton* button : buttons) {
        SceneObject& card = button->Object();
        card.SetParent(&container->Object());
        auto* rt = card.GetComponent<RectTransform>();
        if (!rt) continue;
        rt->SetLocalScale({1, 1});
        // Pack k sits k steps above the bottom, so the last pack ends at the top.
        const int pack = std::max(button->PackID(), 0);
        rt->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        rt->SetPivot({0.5f, 0.0f});
        rt->SetAnchoredPosition({0.0f, kCardSpacing + step * static_cast<float>(pack)});
    }
    if (scrollRect) scrollRect->SetEnabled(true);
}

void LevelPacksView::SetScrollPosition(float position) {
    if (scrollRect) TweenVerticalScroll(*scrollRect, position);
}

void LevelPacksView::OnDestroy() {
    // Stops a scroll tween that may still be running before the base teardown.
    StopVerticalScroll(scrollRect);
    SceneView::OnDestroy();
}

float LevelPacksMediator::ScrollPositionOf(int pack, int numPacks) {
    // With two packs or fewer the whole list fits the steps; there is nothing to divide by.
    if (numPacks <= 2) return 0.0f;
    // Not clamped: of six packs, pack 2 gives 2 / 4 = 0.5 and pack 5 gives 1.25.
    return static_cast<float>(pack) / static_cast<float>(numPacks - 2);
}

void LevelPacksMediator::OnRegister() {
    connections_ += events->TabShown.AddListener([this](bool levelPacks) {
        if (levelPacks) RefreshScrollPosition();
    });
    if (view->factory) view->SetButtons(view->factory->GetButtons());
    // Comes after the cards are placed, because that sets the content height being scrolled.
    RefreshScrollPosition();
}

void LevelPacksMediator::RefreshScrollPosition() {
    const auto loaded = navigation->LoadedLevel();
    // The loaded level's pack wins; with none, or a negative one, the model's current pack less
    // one is used.
    const int pack = loaded && loaded->first() >= 0 ? loaded->first() : levelPacksModel->CurrentPack() - 1;
    const int numPacks =
        view->factory && view->factory->levelPacksConfig ? view->factory->levelPacksConfig->NumPacks() : 0;
    view->SetScrollPosition(ScrollPositionOf(pack, numPacks));
}

}  // namespace vora
