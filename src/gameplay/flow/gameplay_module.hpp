#pragma once
// Binds the framework gameplay model, the gameplay signals with their commands and the gameplay
// tab's mediator. Needs LevelPacksModule (the packs model) and the Engine binding of the boot.
// Once every module has mapped, each finished level load reaches the pack screens' events.
#include "engine/core/event.hpp"
#include "framework/core/context_module.hpp"

namespace vora {

/// The gameplay flow's module.
class GameplayModule : public ContextModule {
public:
    void MapBindings() override;
    void Initialize() override;

private:
    ConnectionGroup connections_;
};

}  // namespace vora
