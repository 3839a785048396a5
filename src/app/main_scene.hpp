#pragma once
// The main scene: the context object, the tabbed main screens with the level
// packs screen, and the window layer.
#include "app/framework_context_behaviour.hpp"
#include "app/game_boot.hpp"
#include "app/game_navigation.hpp"

namespace vora {

/// Builds the main scene; `binder` lends the platform's objects to the context.
void BuildMainScene(SceneManager& scenes, GamePlatform& platform, GameLevelPackNavigation& navigation,
                    const FrameworkContextBehaviour::PlatformBinder& binder);

}  // namespace vora
