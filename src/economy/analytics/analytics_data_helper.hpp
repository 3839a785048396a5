#pragma once
// Values the analytics commands share over a run: when the last level started, the tab shown
// before the current one, and how the next pack gets unlocked. AnalyticsModule starts them afresh
// with its context.
#include "ui/tabs/tab_type.hpp"

namespace vora {

/// How a pack was unlocked ("LevelPackUnlocked"'s "source").
enum class PackUnlockedSource { Progress = 0, Currency = 1, Ad = 2 };

/// "Progress", "Currency" or "Ad".
const char* PackUnlockedSourceName(PackUnlockedSource source);

/// The run's analytics values.
struct AnalyticsDataHelper {
    /// Real seconds since start-up at the last level start.
    static inline float gameStartTimestamp = 0.0f;
    static inline TabType previousTab = TabType::Gameplay;
    /// Set by a pack unlock path just before it unlocks a pack.
    static inline PackUnlockedSource packUnlockedSource = PackUnlockedSource::Progress;

    /// Real (unscaled) seconds since start-up: the frame loop's, 0 without a running engine.
    static float RealtimeSinceStartup();
    /// Real seconds since the last level start.
    static float GameTime() { return RealtimeSinceStartup() - gameStartTimestamp; }
    /// The values of a fresh run.
    static void Reset();
};

}  // namespace vora
