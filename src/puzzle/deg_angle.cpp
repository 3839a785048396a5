#include "puzzle/deg_angle.hpp"

#include <algorithm>
#include <cmath>

namespace vora {

float DegAngle::Trim(float a) {
    if (a < 0) return 360.0f - std::fmod(std::fabs(a), 360.0f);
    return std::fmod(a, 360.0f);
}

float DegAngle::GetSectionLength(float from, float to) {
    return Trim(to - from);
}

float DegAngle::FindCenterAngle(float from, float to) {
    float t = to;
    if (from > to) t += 360.0f;
    return Trim((t + from) * 0.5f);
}

float DegAngle::GetVectorAngle(Vector2 v) {
    // Unsigned angle between north (0, 1) and v.
    const float m = std::sqrt(1.0f * (v.x * v.x + v.y * v.y));
    float b = 0.0f;
    if (!(m < 1e-15f)) b = std::acos(std::clamp((0.0f * v.x + 1.0f * v.y) / m, -1.0f, 1.0f)) * 57.29578f;
    // z of (0, 1, 0) x (v.x, v.y, 0) is -v.x: positive means west of north.
    const float crossZ = -v.x;
    const float angle = crossZ > 0 ? 360.0f - b : b;
    return Trim(angle);
}

}  // namespace vora
