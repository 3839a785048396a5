#pragma once
// Values a tween can drive. Each type maps to up to four double components that are
// interpolated independently; other modules make their own vector and colour types
// tweenable by specialising TweenValueTraits.
#include <climits>
#include <cmath>

namespace vora {

/// Two floats (anchored positions, size deltas).
struct TweenVec2 {
    float x = 0.0f;
    float y = 0.0f;
    bool operator==(const TweenVec2&) const = default;
};

/// Three floats (local positions, scales, euler angles in degrees).
struct TweenVec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    bool operator==(const TweenVec3&) const = default;
};

/// RGBA colour with components in 0..1.
struct TweenColor {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
    bool operator==(const TweenColor&) const = default;
};

/// How a value type maps to tween components; specialise for new types.
template <typename T>
struct TweenValueTraits;

template <>
struct TweenValueTraits<float> {
    static constexpr int kComponents = 1;
    static void Store(const float& v, double* out) { out[0] = v; }
    static float Load(const double* in) { return static_cast<float>(in[0]); }
};

template <>
struct TweenValueTraits<double> {
    static constexpr int kComponents = 1;
    static void Store(const double& v, double* out) { out[0] = v; }
    static double Load(const double* in) { return in[0]; }
};

/// Integers are interpolated as reals and rounded to the nearest value.
template <>
struct TweenValueTraits<int> {
    static constexpr int kComponents = 1;
    static void Store(const int& v, double* out) { out[0] = v; }
    static int Load(const double* in) {
        const double r = std::round(in[0]);
        if (!(r >= static_cast<double>(INT_MIN))) return INT_MIN;  // NaN lands here too
        if (r > static_cast<double>(INT_MAX)) return INT_MAX;
        return static_cast<int>(r);
    }
};

template <>
struct TweenValueTraits<TweenVec2> {
    static constexpr int kComponents = 2;
    static void Store(const TweenVec2& v, double* out) {
        out[0] = v.x;
        out[1] = v.y;
    }
    static TweenVec2 Load(const double* in) { return {static_cast<float>(in[0]), static_cast<float>(in[1])}; }
};

template <>
struct TweenValueTraits<TweenVec3> {
    static constexpr int kComponents = 3;
    static void Store(const TweenVec3& v, double* out) {
        out[0] = v.x;
        out[1] = v.y;
        out[2] = v.z;
    }
    static TweenVec3 Load(const double* in) {
        return {static_cast<float>(in[0]), static_cast<float>(in[1]), static_cast<float>(in[2])};
    }
};

template <>
struct TweenValueTraits<TweenColor> {
    static constexpr int kComponents = 4;
    static void Store(const TweenColor& v, double* out) {
        out[0] = v.r;
        out[1] = v.g;
        out[2] = v.b;
        out[3] = v.a;
    }
    static TweenColor Load(const double* in) {
        return {static_cast<float>(in[0]), static_cast<float>(in[1]), static_cast<float>(in[2]),
                static_cast<float>(in[3])};
    }
};

}  // namespace vora
