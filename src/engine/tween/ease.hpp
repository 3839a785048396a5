#pragma once
// Easing functions: progress in 0..1 in, eased progress out (may overshoot for Back and Elastic).
#include <optional>
#include <string_view>

namespace vora {

/// The named eases; Penner's formulas.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// Number of members of Ease.
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

/// Overshoot of the Back eases unless a tween sets its own.
inline constexpr double kDefaultOvershoot = 1.70158;

/// Eased progress for t in 0..1 (t is clamped); `overshoot` is used by the Back eases only.
double EvaluateEase(Ease ease, double t, double overshoot = kDefaultOvershoot);

/// The member's name as written in code ("OutBack").
std::string_view EaseName(Ease ease);

/// The ease of that exact name, or none.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace vora
