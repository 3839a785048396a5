#pragma once
// The texts of the hint button, by localization key, in English until the localization feature
// supplies the languages.
#include <string>
#include <string_view>

namespace vora {

/// Keys and English texts of the hint button.
struct HintsTexts {
    static constexpr std::string_view kHint = "hints.button";

    /// The text of `key`; the key itself when it has none.
    static std::string Get(std::string_view key);
};

}  // namespace vora
