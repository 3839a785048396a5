#pragma once
#include <string>

namespace vora {

struct RomanNumbers {
    /// "I" to "X" for 1 to 10; "?" for any other value.
    static std::string ArabicToRoman(int value);
};

}  // namespace vora
