#pragma once
// The kinds of haptic a device can be asked to play, by their fixed values.
#include <optional>
#include <string_view>

namespace vora {

/// One kind of haptic feedback.
enum class HapticType {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    None = 7,
};

/// "Selection", "LightImpact", ...; "Unknown" for a value outside the enumeration.
std::string_view HapticTypeName(HapticType type);
/// True for the values 0..7.
bool IsHapticType(int value);

/// How a rumble device plays a type: strength 0..1 and length in milliseconds (0 for None).
struct HapticPulse {
    float strength = 0.0f;
    int milliseconds = 0;
};
HapticPulse PulseOf(HapticType type);

}  // namespace vora
