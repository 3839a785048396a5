#pragma once
// The texts of the settings window, by key (English until the localization feature takes over).
#include <string>
#include <string_view>

namespace vora {

/// Keys and English texts of the settings window.
struct SettingsTexts {
    static constexpr std::string_view kTitle = "settings.title";
    static constexpr std::string_view kMusic = "settings.music";
    static constexpr std::string_view kSound = "settings.sound";
    static constexpr std::string_view kHaptics = "settings.haptics";

    /// The text of `key`; the key itself when it has none.
    static std::string Get(std::string_view key);
};

}  // namespace vora
