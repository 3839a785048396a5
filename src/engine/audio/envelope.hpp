#pragma once
// Attack-decay-sustain-release envelope that starts and ends at exactly zero.

namespace vora {

/// Times in seconds, sustain as a level 0..1.
struct Adsr {
    double attack = 0.005;
    double decay = 0.05;
    float sustain = 0.7f;
    double release = 0.1;

    /// Level at `t` seconds for a note held `gate` seconds: a smooth rise, an exponential-
    /// looking fall to sustain, and a release that reaches 0 after `release` seconds.
    float Level(double t, double gate) const;
    /// Seconds until the level is 0 for a note held `gate` seconds.
    double Length(double gate) const { return gate + release; }
};

}  // namespace vora
