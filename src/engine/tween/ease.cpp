/*
 * Maps linear progress to eased progress and converts eases to and from their names. EvaluateEase
 * settles the two ends first and then applies one closed formula per ease, with the bounce family
 * built on OutBounce. The name table is indexed by enum value and serves both EaseName and
 * ParseEase.
 */
#include "engine/tween/ease.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace vora {
namespace {

constexpr double kPi = std::numbers::pi;

// Four parabolas, each touching 1 where it meets the next. Because n equals d squared, the first
// reaches 1 exactly at t = 1/d; the later ones bottom out at 0.75, 0.9375 and 0.984375, so each
// bounce is shallower. For t = 0.5 the second applies: t becomes about -0.0455 and the result is
// 0.765625.
double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1.0 / d) return n * t * t;
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// The order must match the Ease enumerators, since values are cast to indexes and back. A name
// left out at the end would still compile and leave an empty entry.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",    "InOutBack",
    "InBounce",  "OutBounce",  "InOutBounce",
};

}  // namespace

double EvaluateEase(Ease ease, double t, double overshoot) {
    // Both ends are answered before the formulas, because some miss them: InExpo would give 2^-10,
    // about 0.001, at t = 0. The range also keeps the square roots of the Circ eases real.
    if (!(t > 0.0)) return 0.0;  // also maps NaN to the start
    if (t >= 1.0) return 1.0;
    const double s = overshoot;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0 - std::cos(t * kPi / 2.0);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0) / 2.0;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0 - (1.0 - t) * (1.0 - t);
        case Ease::InOutQuad:
            // The InOut eases run the In curve at double speed and half height, then its mirror
            // image: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
            return t < 0.5 ? 2.0 * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 2.0) / 2.0;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0 - std::pow(1.0 - t, 3.0);
        case Ease::InOutCubic:
            return t < 0.5 ? 4.0 * t * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 3.0) / 2.0;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1.0 - std::pow(1.0 - t, 4.0);
        case Ease::InOutQuart:
            return t < 0.5 ? 8.0 * std::pow(t, 4.0) : 1.0 - std::pow(-2.0 * t + 2.0, 4.0) / 2.0;
        case Ease::InQuint:
            return std::pow(t, 5.0);
        case Ease::OutQuint:
            return 1.0 - std::pow(1.0 - t, 5.0);
        case Ease::InOutQuint:
            return t < 0.5 ? 16.0 * std::pow(t, 5.0) : 1.0 - std::pow(-2.0 * t + 2.0, 5.0) / 2.0;
        case Ease::InExpo:
            return std::pow(2.0, 10.0 * t - 10.0);
        case Ease::OutExpo:
            return 1.0 - std::pow(2.0, -10.0 * t);
        case Ease::InOutExpo:
            return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0
                           : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
        case Ease::InCirc:
            return 1.0 - std::sqrt(1.0 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
        case Ease::InOutCirc:
            return t < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0
                           : (std::sqrt(1.0 - std::pow(-2.0 * t + 2.0, 2.0)) + 1.0) / 2.0;
        case Ease::InElastic: {
            // One oscillation lasts 3 units of t * 10, or 0.3 of the progress. The 10.75 shift
            // puts the sine at -1 when t = 1, so the curve ends on 1.
            constexpr double c = 2.0 * kPi / 3.0;
            return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((t * 10.0 - 10.75) * c);
        }
        case Ease::OutElastic: {
            constexpr double c = 2.0 * kPi / 3.0;
            return std::pow(2.0, -10.0 * t) * std::sin((t * 10.0 - 0.75) * c) + 1.0;
        }
        case Ease::InOutElastic: {
            // Both halves have the sine at -1 when t = 0.5, where each yields 0.5, so they join
            // without a jump.
            constexpr double c = 2.0 * kPi / 4.5;
            return t < 0.5 ? -(std::pow(2.0, 20.0 * t - 10.0) * std::sin((20.0 * t - 11.125) * c)) / 2.0
                           : std::pow(2.0, -20.0 * t + 10.0) * std::sin((20.0 * t - 11.125) * c) / 2.0 + 1.0;
        }
        case Ease::InBack:
            // Negative while t is below s / (s + 1); the default overshoot dips to about -0.1 near
            // t = 0.42.
            return (s + 1.0) * t * t * t - s * t * t;
        case Ease::OutBack: {
            const double u = t - 1.0;
            return 1.0 + (s + 1.0) * u * u * u + s * u * u;
        }
        case Ease::InOutBack: {
            // Each half is scaled to half height, which would halve the dip too; the larger factor
            // brings it back to about 0.1 for the default overshoot.
            const double s2 = s * 1.525;
            return t < 0.5 ? (std::pow(2.0 * t, 2.0) * ((s2 + 1.0) * 2.0 * t - s2)) / 2.0
                           : (std::pow(2.0 * t - 2.0, 2.0) * ((s2 + 1.0) * (t * 2.0 - 2.0) + s2) + 2.0) / 2.0;
        }
        case Ease::InBounce:
            // In is Out reversed in time and value, so the small bounces come first.
            return 1.0 - OutBounce(1.0 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5 ? (1.0 - OutBounce(1.0 - 2.0 * t)) / 2.0 : (1.0 + OutBounce(2.0 * t - 1.0)) / 2.0;
    }
    // Reached only by a value that is not an enumerator, which then plays as Linear, the same name
    // EaseName gives for it.
    return t;
}

std::string_view EaseName(Ease ease) {
    const int i = static_cast<int>(ease);
    return i >= 0 && i < kEaseCount ? kNames[static_cast<size_t>(i)] : std::string_view("Linear");
}

std::optional<Ease> ParseEase(std::string_view name) {
    // The match is exact and case-sensitive: "OutBack" is found, "outback" is not.
    for (int i = 0; i < kEaseCount; ++i) {
        if (kNames[static_cast<size_t>(i)] == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

}  // namespace vora
