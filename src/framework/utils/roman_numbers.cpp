/*
 * Looks the numeral up in a fixed table instead of composing it.
 */
#include "framework/utils/roman_numbers.hpp"

#include <array>

namespace vora {

std::string RomanNumbers::ArabicToRoman(int value) {
    static const std::array<const char*, 10> numerals = {"I",  "II",  "III",  "IV", "V",
                                                         "VI", "VII", "VIII", "IX", "X"};
    if (value < 1 || value > 10) return "?";
    // Entry 0 holds "I", so 4 reads entry 3, "IV".
    return numerals[static_cast<std::size_t>(value - 1)];
}

}  // namespace vora
