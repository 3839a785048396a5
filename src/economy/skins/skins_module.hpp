#pragma once
// Binds the skins: SkinsConfig, SkinsModel with "Skins.Save", the skin signals with their commands and
// the skins tab's mediators. It comes after the economy, whose balance pays for skins, and adds
// SetVoraApiCurrentSkinCommand to LoadingGameplaySignal (GameplayModule), so every level loads in the
// active skins; a new active skin restarts the level (RestartGameplayCommand).
#include "framework/core/context_module.hpp"

namespace vora {

/// The skins feature's module.
class SkinsModule : public ContextModule {
public:
    void MapBindings() override;
    void Initialize() override;
};

}  // namespace vora
