#include "framework/context/framework_context_initializer.hpp"

#include "engine/runtime/engine.hpp"
#include "engine/tween/tween_engine.hpp"
#include "framework/utils/application_focus_manager.hpp"

namespace vora {

void FrameworkContextInitializer::InitializeContext() {
    // The steps in their order; those whose features do not exist yet are listed where
    // they will join:
    //   1. start the country lookup (install source);
    //   2. log "AppStart" with the dependency check's result (analytics);
    // 3. 60 frames per second, and again on every regained focus (4).
    if (Engine* engine = Engine::Current()) {
        engine->Loop().SetTargetFrameRate(60);
        if (Event<bool>* focus = ApplicationFocusManager::ApplicationFocusChanged()) {
            focusSubscription_ = focus->Subscribe([engine](bool focused) {
                if (focused) engine->Loop().SetTargetFrameRate(60);
            });
        }
    }
    // 5. the tween engine's capacity.
    if (TweenEngine* tweens = injectionBinder ? injectionBinder->TryGet<TweenEngine>() : nullptr)
        tweens->SetCapacity(500, 150);
    //   6. VoraApi.Init(container) (gameplay facade);
    //   7. saved current level in an unlocked pack: tabModel.ShowTab(Gameplay, false) and
    //      loadGameplay.Dispatch(level); otherwise tabModel.ShowTab(LevelPacks, false) and
    //      showLevelPackLocked.Dispatch(levelPacksModel.CurrentPack()) (level packs, tabs);
    //   8. audioPlayerModel.PlayMusic of the resource "Music" at volume 1 (audio).
}

}  // namespace vora
