#pragma once
// ShowLevelPackLockedSignal -> the notice for a pack the player cannot play yet. For the current
// pack (-1: no level was chosen yet, so nothing can be resumed) that pack's level list opens, where
// the next level waits; a locked pack is reported in the log until the unlock window exists, and an
// open pack needs no notice.
#include "framework/core/vora_command.hpp"
#include "progression/packs/level_packs_model.hpp"
#include "progression/packs/level_packs_signals.hpp"

namespace vora {

/// Shows what the player can do about a pack that does not open.
class ShowLevelPackLockedCommand : public VoraCommand {
public:
    int packID = -1;
    LevelPacksModel* levelPacksModel = nullptr;
    ShowLevelPackSignal* showLevelPack = nullptr;
    VORA_INJECT(packID, levelPacksModel, showLevelPack)

    void Execute() override;
};

}  // namespace vora
