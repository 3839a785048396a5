#pragma once
// Binds the pack screens: the views to their mediators, the screens' events, and the null
// navigation driver unless the game bound its own before. Needs LevelPacksModule before it; once
// every module has mapped, the screens hear each finished tab switch through their events.
#include "engine/core/event.hpp"
#include "framework/core/context_module.hpp"

namespace vora {

/// The pack screens' module.
class LevelPackScreensModule : public ContextModule {
public:
    void MapBindings() override;
    void Initialize() override;

private:
    ConnectionGroup connections_;
};

}  // namespace vora
