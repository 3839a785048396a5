#pragma once
// Binds the level packs model, its configuration, the unlock policy and the four
// level-pack signals. The pack screens bind their factories and mediators in their
// own module.
//
// Read from the container: PreferencesStore (where the save lives; bound before the
// context starts), ConfigRegistry (from ConfigModule) and, when bound, Resources
// (where the pack file is read from; the game's assets folder otherwise).
#include "framework/core/context_module.hpp"

namespace vora {

/// The level packs feature's module.
class LevelPacksModule : public ContextModule {
public:
    void MapBindings() override;
    void Initialize() override;
};

}  // namespace vora
