#pragma once
// Timings shared by the tab bar's animations.

namespace vora {

/// Durations of the tab toggles and the delay of the gameplay mode, in seconds.
struct TabAnimationConst {
    static constexpr float TOGGLE_ON_DURATION = 0.2f;
    static constexpr float TOGGLE_OFF_DURATION = 0.1f;
    /// Zero still puts the change on a later frame.
    static constexpr float GAMEPLAY_MODE_DELAY = 0.0f;
};

}  // namespace vora
