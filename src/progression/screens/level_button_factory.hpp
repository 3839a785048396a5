#pragma once
// Makes the level buttons of a pack from a pool, each filled with its level.
#include <vector>

#include "framework/views/vora_factory.hpp"
#include "progression/packs/level_packs_config.hpp"
#include "progression/screens/level_button.hpp"

namespace vora {

/// Factory of level buttons.
class LevelButtonFactory : public VoraFactory<LevelButton> {
public:
    using VoraFactory<LevelButton>::VoraFactory;
    using VoraFactory<LevelButton>::GetInstance;

    LevelPacksConfig* levelPacksConfig = nullptr;
    VORA_INJECT(levelPacksConfig)

    /// One button per level of the pack, in level order.
    std::vector<LevelButton*> GetButtons(int packID);
    /// A pooled button showing the level with the star slots of its entry.
    LevelButton& GetInstance(int packID, int levelID);

protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

}  // namespace vora
