#pragma once
// The places where the gameplay flow hands over to screens of other features: the loader, the
// tabs, the pack reward and locked-pack windows and the pack-completed feedback. The main screens
// connect them to their own signals; an unconnected hook is skipped.
#include "engine/core/callback_list.hpp"

namespace vora {

/// Hand-over points of the gameplay flow (bound as a single instance by GameplayModule).
struct GameplayFlowHooks {
    /// The asynchronous loader is to show, and to hide again.
    CallbackList<> ShowAsyncLoader;
    CallbackList<> HideAsyncLoader;
    /// The level-packs tab is to be shown.
    CallbackList<> ShowLevelPacksTab;
    /// The reward window of a finished pack is to open (pack index).
    CallbackList<int> ShowLevelPackReward;
    /// The locked-pack window is to open (pack index).
    CallbackList<int> ShowLevelPackLocked;
    /// Sound and haptic of a completed pack.
    CallbackList<> PlayPackCompleted;
};

}  // namespace vora
