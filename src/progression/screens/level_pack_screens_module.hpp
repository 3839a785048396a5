#pragma once
// Binds the pack screens: the views to their mediators, the screens' events, and the null
// navigation driver unless the game bound its own before. Needs LevelPacksModule before it.
#include "framework/core/context_module.hpp"

namespace vora {

/// The pack screens' module.
class LevelPackScreensModule : public ContextModule {
public:
    void MapBindings() override;
};

}  // namespace vora
