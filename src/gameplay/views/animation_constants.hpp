#pragma once
// Timing shared by the tile animations, in seconds unless noted.

namespace vora {

/// Durations and speeds of the tile animations.
struct AnimationConstants {
    static constexpr float ENERGIZE_DURATION = 0.085f;
    /// Speed factor of the conflict pulse (ping-pong of this times the scene time).
    static constexpr float ENERGIZE_CONFLICTED_TIME_MULTIPLIER = 2.45f;
    static constexpr float DEENERGIZE_DURATION = 0.2f;
    static constexpr float ROTATION_DURATION = 0.125f;
    static constexpr float WIN_ENERGIZE_DURATION = 0.1f;
    /// Return from the win flash, after a WIN_ENERGIZE_DURATION delay.
    static constexpr float WIN_DEENERGIZE_DURATION = 0.5f;
    /// One hint pulse: half up to the bright alpha, half back down.
    static constexpr float HINT_ANIMATION_DURATION = 1.0f;

    /// Scale of a tile at the peak of the win flash.
    static constexpr float WIN_SCALE = 1.35f;
    /// Destination win ring: final scale and fade time.
    static constexpr float DESTINATION_WIN_SCALE = 4.0f;
    static constexpr float DESTINATION_WIN_DURATION = 0.6f;
    /// The sparks of a destination on the win: how many, how long they fly, and (in cells) how fast
    /// and how large they are at birth and at death.
    static constexpr int WIN_BURST_COUNT = 18;
    static constexpr float WIN_BURST_LIFETIME = 0.7f;
    static constexpr float WIN_BURST_SPEED = 3.0f;
    static constexpr float WIN_BURST_START_SIZE = 0.45f;
    static constexpr float WIN_BURST_END_SIZE = 0.1f;
    /// Fades of the glow and the destination specials when a conflict starts.
    static constexpr float CONFLICT_FADE_DURATION = 0.2f;
    /// Hint renderer alpha range.
    static constexpr float HINT_ALPHA_LOW = 0.25f;
    static constexpr float HINT_ALPHA_HIGH = 0.75f;
};

}  // namespace vora
