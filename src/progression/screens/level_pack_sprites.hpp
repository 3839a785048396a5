#pragma once
// The sprites of the pack screens by file stem of assets/sprites ("icon_lock"). Without a loader
// (headless tests) every sprite is empty and images show their plain colour.
#include <functional>
#include <string>

#include "engine/scene/sprite.hpp"

namespace vora {

/// Resolves sprite names for the pack screens.
struct LevelPackSprites {
    /// Loads the sprite of a file stem; may be unset.
    std::function<Sprite(const std::string& name)> load;

    Sprite Get(const std::string& name) const { return load ? load(name) : Sprite{}; }
};

}  // namespace vora
