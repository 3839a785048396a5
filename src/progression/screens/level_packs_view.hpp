#pragma once
// The scrolling list of pack cards: pack 0 at the bottom, the last pack at the top. Scrolls to the
// current pack with a short overshoot.
#include <vector>

#include "engine/core/event.hpp"
#include "framework/core/vora_mediator.hpp"
#include "framework/views/scene_view.hpp"
#include "progression/packs/level_packs_model.hpp"
#include "progression/screens/level_pack_navigation.hpp"
#include "progression/screens/level_pack_screen_events.hpp"

namespace vora {

class LevelPackButton;
class LevelPackButtonFactory;
class RectTransform;
class ScrollView;

/// The pack list.
class LevelPacksView : public SceneView {
public:
    /// Height of a card and the gap between cards, in canvas units.
    static constexpr float kCardHeight = 300.0f;
    static constexpr float kCardSpacing = 40.0f;

    /// Parent of the cards (the scroll view's content).
    RectTransform* container = nullptr;
    ScrollView* scrollRect = nullptr;
    LevelPackButtonFactory* factory = nullptr;

    /// Moves the cards under the container, pack 0 at the bottom, and enables scrolling.
    void SetButtons(const std::vector<LevelPackButton*>& buttons);
    /// Scrolls to a normalized position (0 bottom, 1 top): tweened when far, at once when near.
    void SetScrollPosition(float position);

protected:
    void OnDestroy() override;
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

/// Fills the pack list and keeps it scrolled to the current pack.
class LevelPacksMediator : public VoraMediator<LevelPacksView> {
public:
    LevelPacksModel* levelPacksModel = nullptr;
    ILevelPackNavigation* navigation = nullptr;
    LevelPackScreenEvents* events = nullptr;
    VORA_INJECT_DERIVED(VoraMediator<LevelPacksView>, levelPacksModel, navigation, events)

    void OnRegister() override;
    void OnRemove() override { connections_.Clear(); }

    /// The normalized scroll position of the current pack among `numPacks` packs.
    static float ScrollPositionOf(int pack, int numPacks);

private:
    void RefreshScrollPosition();

    ConnectionGroup connections_;
};

}  // namespace vora
