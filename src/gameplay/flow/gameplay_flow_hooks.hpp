#pragma once
// The places where the gameplay flow hands over to screens of other features: the loader, the
// tabs, the pack reward and locked-pack windows and the pack-completed feedback. The main screens
// connect them to their own signals; a hook without listeners does nothing.
#include "engine/core/event.hpp"

namespace vora {

/// Hand-over points of the gameplay flow (bound as a single instance by GameplayModule).
struct GameplayFlowHooks {
    /// The asynchronous loader is to show, and to hide again.
    Event<> ShowAsyncLoader{"GameplayFlowHooks::ShowAsyncLoader"};
    Event<> HideAsyncLoader{"GameplayFlowHooks::HideAsyncLoader"};
    /// The level-packs tab is to be shown.
    Event<> ShowLevelPacksTab{"GameplayFlowHooks::ShowLevelPacksTab"};
    /// The reward window of a finished pack is to open (pack index).
    Event<int> ShowLevelPackReward{"GameplayFlowHooks::ShowLevelPackReward"};
    /// The locked-pack window is to open (pack index).
    Event<int> ShowLevelPackLocked{"GameplayFlowHooks::ShowLevelPackLocked"};
    /// Sound and haptic of a completed pack.
    Event<> PlayPackCompleted{"GameplayFlowHooks::PlayPackCompleted"};
};

}  // namespace vora
