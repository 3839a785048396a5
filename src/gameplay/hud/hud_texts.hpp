#pragma once
// The localization keys of the gameplay tab's heads-up display; the texts are in assets/texts.
// The opening tutorial levels have a caption each under "tutorial.<level name>" ("tutorial.1-4").
#include <array>
#include <string>

namespace vora {

/// Keys of the heads-up display's texts.
struct HudTexts {
    /// The prompt shown after a win.
    static constexpr const char* kContinue = "hud.continue";
    /// The captions of the opening tutorial levels; each names the one idea its level brings
    /// (docs/levels.md).
    static constexpr std::array<const char*, 8> kCaptions = {"tutorial.1-1", "tutorial.1-2", "tutorial.1-3",
                                                             "tutorial.1-4", "tutorial.1-5", "tutorial.1-6",
                                                             "tutorial.1-7", "tutorial.1-8"};

    /// Whether `key` is one of the captions.
    static bool HasCaption(const std::string& key);
    /// The key of a tutorial level's caption ("tutorial.1-4" for pack 0, level 3).
    static std::string CaptionKey(int packID, int levelID);
};

}  // namespace vora
