#pragma once
// The visible texts of the gameplay tab's heads-up display by localization key, in English until
// the localization feature supplies the languages. The opening tutorial levels have a caption
// each under "tutorial.<level name>" ("tutorial.1-4").
#include <string>

namespace vora {

/// Key-to-English lookup of the heads-up display's texts.
struct HudTexts {
    /// The prompt shown after a win.
    static constexpr const char* kContinue = "hud.continue";

    /// The English text of `key`; the key itself when it is unknown.
    static std::string Get(const std::string& key);
    /// Whether `key` has a text.
    static bool Has(const std::string& key);
    /// The key of a tutorial level's caption ("tutorial.1-4" for pack 0, level 3).
    static std::string CaptionKey(int packID, int levelID);
};

}  // namespace vora
