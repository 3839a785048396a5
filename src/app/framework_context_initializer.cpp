#include "app/framework_context_initializer.hpp"

#include "app/game_music.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/tween/tween_engine.hpp"
#include "framework/utils/application_focus_manager.hpp"
#include "framework/utils/platform_dependency_check.hpp"
#include "gameplay/flow/gameplay_flow_hooks.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "gameplay/flow/vora_api.hpp"
#include "progression/packs/level_packs_model.hpp"
#include "progression/packs/level_packs_signals.hpp"
#include "services/analytics/ianalytics_service.hpp"
#include "services/audio/audio_player_model.hpp"
#include "services/geo/geo.hpp"
#include "ui/loader/async_loader_signals.hpp"
#include "ui/tabs/tab_model.hpp"
#include "ui/tabs/tab_signals.hpp"

namespace vora {

void FrameworkContextInitializer::InitializeContext() {
    // The country lookup runs for the whole run; the event client waits for its first answer.
    injectionBinder->Get<Geo>().Initialize();
    // The run starts: the platform's dependency check has answered by now (the boot scene waits).
    injectionBinder->Get<IAnalyticsService>().LogEvent(
        AnalyticsEvent::Create("AppStart")
            .Parameter("firebaseDependencies", PlatformDependencyCheck::Check()));
    // 60 frames per second, and again on every regained focus.
    if (Engine* engine = Engine::Current()) {
        engine->Loop().SetTargetFrameRate(60);
        if (Event<bool>* focus = ApplicationFocusManager::ApplicationFocusChanged()) {
            focusSubscription_ = focus->AddListener([engine](bool focused) {
                if (focused) engine->Loop().SetTargetFrameRate(60);
            });
        }
    }
    // The tween engine's capacity: the win animation of the largest shipped level (9x12, 99 tiles)
    // has 613 tweens running at its peak, about six a tile; 1000 leaves room for the screens' own
    // and for boards up to about 150 tiles before the engine grows (and warns).
    injectionBinder->Get<TweenEngine>().SetCapacity(1000, 150);
    // The gameplay scene reaches the framework through the facade.
    VoraApi::Init(*injectionBinder);
    // The gameplay flow leads to the pack list through the tabs (after a pack's last level, or
    // when no next level opens) and names the pack that did not open.
    auto& hooks = injectionBinder->Get<GameplayFlowHooks>();
    auto& showTab = injectionBinder->Get<ShowTabSignal>();
    auto& showLocked = injectionBinder->Get<ShowLevelPackLockedSignal>();
    connections_ +=
        hooks.ShowLevelPacksTab.AddListener([&showTab] { showTab.Dispatch(TabType::LevelPacks); });
    connections_ +=
        hooks.ShowLevelPackLocked.AddListener([&showLocked](int pack) { showLocked.Dispatch(pack); });
    // A level's load shows the loader until the level is there.
    auto& showLoader = injectionBinder->Get<ShowAsyncLoaderSignal>();
    auto& hideLoader = injectionBinder->Get<HideAsyncLoaderSignal>();
    connections_ += hooks.ShowAsyncLoader.AddListener([&showLoader] { showLoader.Dispatch(); });
    connections_ += hooks.HideAsyncLoader.AddListener([&hideLoader] { hideLoader.Dispatch(); });
    // Resume the saved level when its pack is open, else show the packs.
    auto& packs = injectionBinder->Get<LevelPacksModel>();
    auto& tabs = injectionBinder->Get<TabModel>();
    const auto current = packs.CurrentLevel();
    if (current && packs.IsPackUnlocked(current->first())) {
        tabs.ShowTab(TabType::Gameplay, false);
        injectionBinder->Get<LoadGameplaySignal>().Dispatch(*current);
    } else {
        tabs.ShowTab(TabType::LevelPacks, false);
    }
    // Then the background music.
    StartGameMusic(injectionBinder->Get<AudioPlayerModel>(), 1.0f);
}

}  // namespace vora
