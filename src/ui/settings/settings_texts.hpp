#pragma once
// The localization keys of the settings window; the texts are in assets/texts.
#include <string_view>

namespace vora {

/// Keys of the settings window.
struct SettingsTexts {
    static constexpr std::string_view kTitle = "settings.title";
    static constexpr std::string_view kMusic = "settings.music";
    static constexpr std::string_view kSound = "settings.sound";
    static constexpr std::string_view kHaptics = "settings.haptics";
    static constexpr std::string_view kReducedMotion = "settings.reducedMotion";
};

}  // namespace vora
