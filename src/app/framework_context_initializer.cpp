#include "app/framework_context_initializer.hpp"

#include "engine/runtime/engine.hpp"
#include "engine/tween/tween_engine.hpp"
#include "framework/utils/application_focus_manager.hpp"
#include "gameplay/flow/gameplay_flow_hooks.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "gameplay/flow/vora_api.hpp"
#include "progression/packs/level_packs_model.hpp"
#include "ui/tabs/tab_model.hpp"
#include "ui/tabs/tab_signals.hpp"

namespace vora {

void FrameworkContextInitializer::InitializeContext() {
    // 60 frames per second, and again on every regained focus.
    if (Engine* engine = Engine::Current()) {
        engine->Loop().SetTargetFrameRate(60);
        if (Event<bool>* focus = ApplicationFocusManager::ApplicationFocusChanged()) {
            focusSubscription_ = focus->Subscribe([engine](bool focused) {
                if (focused) engine->Loop().SetTargetFrameRate(60);
            });
        }
    }
    // The tween engine's capacity.
    if (TweenEngine* tweens = injectionBinder ? injectionBinder->TryGet<TweenEngine>() : nullptr)
        tweens->SetCapacity(500, 150);
    if (!injectionBinder) return;
    // The gameplay scene reaches the framework through the facade.
    VoraApi::Init(*injectionBinder);
    // The gameplay flow leads to the pack list through the tabs (after a pack's last level, or
    // when no next level opens). The hooks, the signal and this initializer belong to the same
    // context and end with it, so the subscription needs no removal.
    auto* hooks = injectionBinder->TryGet<GameplayFlowHooks>();
    auto* showTab = injectionBinder->TryGet<ShowTabSignal>();
    if (hooks && showTab) hooks->ShowLevelPacksTab.Add([showTab] { showTab->Dispatch(TabType::LevelPacks); });
    // Resume the saved level when its pack is open, else show the packs.
    auto* packs = injectionBinder->TryGet<LevelPacksModel>();
    auto* tabs = injectionBinder->TryGet<TabModel>();
    auto* load = injectionBinder->TryGet<LoadGameplaySignal>();
    if (packs && tabs) {
        const auto current = packs->CurrentLevel();
        if (current && packs->IsPackUnlocked(current->first()) && load) {
            tabs->ShowTab(TabType::Gameplay, false);
            load->Dispatch(*current);
        } else {
            tabs->ShowTab(TabType::LevelPacks, false);
        }
    }
}

}  // namespace vora
