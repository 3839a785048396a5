#pragma once
// The shortest decimal text of a float that reads back as the same float: fixed or scientific,
// whichever is shorter (fixed on a tie), with the C locale's point, as std::to_chars writes it.
#include <string>

namespace vora {

/// std::to_chars where the C++ library has it for floats, else ShortestFloatTextByDigits.
std::string ShortestFloatText(float value);

/// The same text without to_chars (the browser's C++ library has none for floats): the fewest
/// significant digits that read back, written by printf in the C locale. Finite values only give
/// numbers; NaN and the infinities give "nan", "inf" and "-inf".
std::string ShortestFloatTextByDigits(float value);

}  // namespace vora
