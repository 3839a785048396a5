/*
 * Computes the level from time alone, with no stored state, so times may be asked in any order.
 * HeldLevel shapes the held note, and Level fades from its value at the gate, so releasing
 * mid-attack causes no jump.
 */
#include "engine/audio/envelope.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vora {
namespace {

double HeldLevel(const Adsr& e, double t) {
    if (t < 0.0) return 0.0;
    if (t < e.attack) return 0.5 - 0.5 * std::cos(std::numbers::pi * t / e.attack);
    const double d = t - e.attack;
    if (d < e.decay) {
        const double x = 1.0 - d / e.decay;
        return e.sustain + (1.0 - e.sustain) * x * x;
    }
    return e.sustain;
}

}  // namespace

float Adsr::Level(double t, double gate) const {
    if (t < 0.0) return 0.0f;
    if (t < gate) return static_cast<float>(HeldLevel(*this, t));
    // A release of 0 skips the division and drops straight to silence.
    const double r = release > 0.0 ? (t - gate) / release : 1.0;
    if (r >= 1.0) return 0.0f;
    const double x = 1.0 - r;
    return static_cast<float>(HeldLevel(*this, gate) * x * x * x);
}

}  // namespace vora
