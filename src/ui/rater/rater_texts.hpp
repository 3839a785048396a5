#pragma once
// The localization keys of the rater window and of the settings row that opens it; the texts are
// in assets/texts.
#include <string_view>

namespace vora {

/// Keys of the rater.
struct RaterTexts {
    static constexpr std::string_view kTitle = "rater.title";
    static constexpr std::string_view kMessage = "rater.message";
    static constexpr std::string_view kRate = "rater.rate";
    /// The settings row.
    static constexpr std::string_view kOpen = "settings.rate";
};

}  // namespace vora
