#pragma once
// Shows the caption of each tutorial level that has one while it is played; another level's load
// fades it out.
#include <optional>

#include "framework/core/vora_mediator.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "gameplay/hud/tutorial_caption_view.hpp"
#include "progression/packs/level_packs_config.hpp"

namespace vora {

/// Mediator of TutorialCaptionView.
class TutorialCaptionMediator : public VoraMediator<TutorialCaptionView> {
public:
    LoadingGameplaySignal* loadingGameplay = nullptr;
    GameplayLoadedSignal* gameplayLoaded = nullptr;
    LevelPacksConfig* levelPacksConfig = nullptr;
    VORA_INJECT_DERIVED(VoraMediator<TutorialCaptionView>, loadingGameplay, gameplayLoaded, levelPacksConfig)

    void OnRegister() override;
    void OnRemove() override { connections.Clear(); }

private:
    /// The level whose caption is shown.
    std::optional<Tuple<int, int>> shownFor_;
};

}  // namespace vora
