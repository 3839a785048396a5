#pragma once
// Small integer helpers.
#include <cstdint>

namespace vora {

/// Stateless integer helpers.
struct MathInt {
    static int32_t Clamp(int32_t value, int32_t min, int32_t max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static int64_t Max(int64_t a, int64_t b) { return a > b ? a : b; }
    static double Max(double a, double b) { return a > b ? a : b; }
    /// min <= value <= max, both ends included.
    static bool Contains(float value, float min, float max) { return min <= value && value <= max; }
    static int32_t Sign(int32_t v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
};

}  // namespace vora
