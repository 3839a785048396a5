/*
 * Maps haptic types to names and rumble pulses, and checks by range whether a plain number is a
 * haptic type.
 */
#include "engine/haptics/haptic_type.hpp"

namespace vora {

std::string_view HapticTypeName(HapticType type) {
    switch (type) {
        case HapticType::Selection:
            return "Selection";
        case HapticType::Success:
            return "Success";
        case HapticType::Warning:
            return "Warning";
        case HapticType::Failure:
            return "Failure";
        case HapticType::LightImpact:
            return "LightImpact";
        case HapticType::MediumImpact:
            return "MediumImpact";
        case HapticType::HeavyImpact:
            return "HeavyImpact";
        case HapticType::None:
            return "None";
    }
    // Reached only by a value cast from outside the enumeration, since each enumerator returns
    // above.
    return "Unknown";
}

// Relies on the values being contiguous with Selection lowest and None highest; a kind numbered
// after None would be rejected until the upper bound moves.
bool IsHapticType(int value) {
    return value >= static_cast<int>(HapticType::Selection) && value <= static_cast<int>(HapticType::None);
}

// None and values outside the enumeration both give the zero pulse, which SdlHapticsDriver::Play
// takes as nothing to play.
HapticPulse PulseOf(HapticType type) {
    switch (type) {
        case HapticType::Selection:
            return {0.25f, 15};
        case HapticType::Success:
            return {0.6f, 60};
        case HapticType::Warning:
            return {0.75f, 90};
        case HapticType::Failure:
            return {1.0f, 140};
        case HapticType::LightImpact:
            return {0.35f, 20};
        case HapticType::MediumImpact:
            return {0.6f, 35};
        case HapticType::HeavyImpact:
            return {1.0f, 50};
        case HapticType::None:
            break;
    }
    return {};
}

}  // namespace vora
