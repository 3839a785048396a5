#pragma once
// The visible texts of the result window as localization keys, with their English text until the
// localization feature takes the table over.
#include <string>
#include <string_view>

namespace vora {

/// Localization keys of the result window and their English text.
class ResultTexts {
public:
    static constexpr const char* kWellDone = "result.wellDone";
    static constexpr const char* kDoBetter = "result.doBetter";
    static constexpr const char* kContinue = "result.continue";
    static constexpr const char* kRestart = "result.restart";
    static constexpr const char* kSpin = "result.spin";
    static constexpr const char* kLevel = "result.level";

    /// The English text of `key`; the key itself when the table has none.
    static std::string Get(std::string_view key);
};

}  // namespace vora
