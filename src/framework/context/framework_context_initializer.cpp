#include "framework/context/framework_context_initializer.hpp"

namespace vora {

void FrameworkContextInitializer::InitializeContext() {
    // Each step joins here, in this order, with the feature it calls into (each adds its
    // injected member above):
    //   1. start the country lookup (install source);
    //   2. log "AppStart" with the dependency check's result (analytics);
    //   3. set the target frame rate to 60 (runtime);
    //   4. on every regained focus set 60 frames per second again (focus manager);
    //   5. size the tween engine to 500 tweens and 150 sequences (tweens);
    //   6. VoraApi.Init(container) (gameplay facade);
    //   7. saved current level in an unlocked pack: tabModel.ShowTab(Gameplay, false) and
    //      loadGameplay.Dispatch(level); otherwise tabModel.ShowTab(LevelPacks, false) and
    //      showLevelPackLocked.Dispatch(levelPacksModel.CurrentPack()) (level packs, tabs);
    //   8. audioPlayerModel.PlayMusic of the resource "Music" at volume 1 (audio).
}

}  // namespace vora
