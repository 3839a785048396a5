#pragma once
// ASCII case folding for codes and host names: independent of the C locale, bytes outside
// A-Z are kept as they are.
#include <string>
#include <string_view>

namespace vora {

/// `text` with A-Z turned into a-z.
inline std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace vora
