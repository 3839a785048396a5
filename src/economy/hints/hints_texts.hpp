#pragma once
// The localization keys of the hint button; the texts are in assets/texts.
#include <string_view>

namespace vora {

/// Keys of the hint button.
struct HintsTexts {
    static constexpr std::string_view kHint = "hints.button";
};

}  // namespace vora
