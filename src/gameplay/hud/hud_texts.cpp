/*
 * CaptionKey makes a key for any level, even one without a caption, so its result has to go
 * through HasCaption before it is shown.
 */
#include "gameplay/hud/hud_texts.hpp"

#include "progression/packs/level_utils.hpp"

namespace vora {

bool HudTexts::HasCaption(const std::string& key) {
    for (const char* caption : kCaptions)
        if (key == caption) return true;
    return false;
}

std::string HudTexts::CaptionKey(int packID, int levelID) {
    std::string key = "tutorial.";
    key += LevelUtils::GetLevelName(packID, levelID);
    return key;
}

}  // namespace vora
