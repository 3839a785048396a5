#pragma once
// Keeps a pack card face in step with the progress: on registration, when the card becomes active,
// after a level load, a pack unlock or a level completion. Finishing a pack whose reward is still
// to be claimed pauses the card's look until the reward sequence clears the pause.
#include "engine/core/event.hpp"
#include "framework/core/vora_mediator.hpp"
#include "progression/packs/level_packs_model.hpp"
#include "progression/screens/level_pack_info_view.hpp"
#include "progression/screens/level_pack_navigation.hpp"
#include "progression/screens/level_pack_screen_events.hpp"

namespace vora {

/// Mediator of LevelPackInfoView.
class LevelPackInfoMediator : public VoraMediator<LevelPackInfoView> {
public:
    LevelPacksModel* levelPacksModel = nullptr;
    SetLevelPackInfoRefreshPauseSignal* refreshPause = nullptr;
    ILevelPackNavigation* navigation = nullptr;
    LevelPackScreenEvents* events = nullptr;
    VORA_INJECT_DERIVED(VoraMediator<LevelPackInfoView>, levelPacksModel, refreshPause, navigation, events)

    void OnRegister() override;
    void OnRemove() override;

private:
    void Refresh();
    void OnLevelCompleted(int packID, int levelID);

    ConnectionGroup connections_;
};

}  // namespace vora
