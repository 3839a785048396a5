#pragma once
// Events of the rest of the game that the pack screens react to. The owner of the tabs dispatches
// TabShown after every tab slide; the gameplay flow dispatches LevelLoaded after every level load.
#include "engine/di/signal.hpp"

namespace vora {

/// Tab and level-load events heard by the pack screens.
class LevelPackScreenEvents {
public:
    /// A tab finished showing; true for the level packs tab.
    Signal<bool> TabShown{"LevelPackScreenEvents::TabShown"};
    /// A level was loaded in the gameplay.
    Signal<> LevelLoaded{"LevelPackScreenEvents::LevelLoaded"};
};

}  // namespace vora
