#pragma once
// The main scene: the context object, the tabbed main screens with the level
// packs screen, and the window layer.
#include <functional>
#include <string>

#include "app/framework_context_behaviour.hpp"
#include "app/game_content.hpp"
#include "app/game_navigation.hpp"
#include "app/game_render.hpp"

namespace vora {

/// Builds the main scene drawn with `render` and `content`, laid out for a right-to-left reader
/// when `rightToLeft`; `binder` lends the platform's objects to the context; `levelUnavailable`
/// hears of a pack level that can be neither built nor generated.
void BuildMainScene(SceneManager& scenes, GameRender& render, const GameContent& content, bool rightToLeft,
                    GameLevelPackNavigation& navigation,
                    const FrameworkContextBehaviour::PlatformBinder& binder,
                    std::function<void(const std::string& reason)> levelUnavailable);

}  // namespace vora
