#pragma once
// Localization keys of the spin window.
namespace vora {

struct SpinTexts {
    static constexpr const char* kTitle = "spin.title";
    static constexpr const char* kDouble = "spin.double";
    static constexpr const char* kContinue = "spin.continue";
    static constexpr const char* kAdBadge = "spin.adBadge";
};

}  // namespace vora
