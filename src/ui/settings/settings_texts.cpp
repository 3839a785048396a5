/*
 * Looks up the English settings texts by scanning a small constant table.
 */
#include "ui/settings/settings_texts.hpp"

#include <array>
#include <utility>

namespace vora {
namespace {

// A new entry also needs the array size raised.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kEnglish{{
    {SettingsTexts::kTitle, "Settings"},
    {SettingsTexts::kMusic, "Music"},
    {SettingsTexts::kSound, "Sound"},
    {SettingsTexts::kHaptics, "Vibration"},
}};

}  // namespace

std::string SettingsTexts::Get(std::string_view key) {
    for (const auto& [k, text] : kEnglish)
        if (k == key) return std::string(text);
    // An unknown key comes back unchanged.
    return std::string(key);
}

}  // namespace vora
