/*
 * Turns a float into its shortest round-tripping text, through std::to_chars where the library's
 * feature macro reports it, else through a search with printf and strtof.
 */
#include "engine/core/float_text.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace vora {

std::string ShortestFloatText(float value) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the string's end comes from result.ptr.
    return std::string(buffer, result.ptr);
#else
    return ShortestFloatTextByDigits(value);
#endif
}

std::string ShortestFloatTextByDigits(float value) {
    if (value != value) return "nan";
    if (value > std::numeric_limits<float>::max()) return "inf";
    if (value < -std::numeric_limits<float>::max()) return "-inf";
    // Nine significant digits always read back as the same float.
    char scientific[48];
    int digits = 1;
    // Tries one digit, then two, and so on; nine is the fallback and needs no test. 0.1f stops at
    // one digit, "1e-01".
    for (; digits < 9; ++digits) {
        std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
        if (std::strtof(scientific, nullptr) == value) break;
    }
    std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
    const char* e = std::strchr(scientific, 'e');
    const int exponent = e ? std::atoi(e + 1) : 0;
    char fixed[64];
    // For 0.1f this gives 1 - 1 + 1 = 1 decimal, "0.1", which beats "1e-01"; 1e10f gives eleven
    // characters and loses to "1e+10".
    std::snprintf(fixed, sizeof fixed, "%.*f", std::max(0, digits - 1 - exponent),
                  static_cast<double>(value));
    return std::strlen(fixed) <= std::strlen(scientific) ? fixed : scientific;
}

}  // namespace vora
