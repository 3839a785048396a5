#pragma once
// The localization keys of the result window; the texts are in assets/texts.

namespace vora {

/// Keys of the result window.
class ResultTexts {
public:
    static constexpr const char* kWellDone = "result.wellDone";
    static constexpr const char* kDoBetter = "result.doBetter";
    static constexpr const char* kContinue = "result.continue";
    static constexpr const char* kRestart = "result.restart";
    static constexpr const char* kSpin = "result.spin";
    static constexpr const char* kLevel = "result.level";
    /// The mark on a button that plays a rewarded placement.
    static constexpr const char* kAdBadge = "result.adBadge";
};

}  // namespace vora
