#include "progression/packs/show_level_pack_locked_command.hpp"

#include <string>

#include "engine/core/log.hpp"

namespace vora {

void ShowLevelPackLockedCommand::Execute() {
    if (packID < 0) {
        // Nothing was chosen yet: the current pack's levels are where to start.
        const int current = levelPacksModel->CurrentPack();
        if (current >= 0 && levelPacksModel->IsPackUnlocked(current)) showLevelPack->Dispatch(current);
        return;
    }
    if (!levelPacksModel->IsPackUnlocked(packID))
        Log::Info("[Gameplay] Pack " + std::to_string(packID + 1) + " is locked.");
}

}  // namespace vora
