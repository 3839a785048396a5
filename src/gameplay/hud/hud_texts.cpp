#include "gameplay/hud/hud_texts.hpp"

#include <map>

#include "progression/packs/level_utils.hpp"

namespace vora {
namespace {

const std::map<std::string, std::string>& English() {
    // Each caption names the one idea its tutorial level brings (docs/levels.md).
    static const std::map<std::string, std::string> kEnglish = {
        {HudTexts::kContinue, "Tap to continue"},
        {"tutorial.1-1", "Tap a tile to turn it"},
        {"tutorial.1-2", "Light every square"},
        {"tutorial.1-3", "Each square wants its own colour"},
        {"tutorial.1-4", "Colours must not meet"},
        {"tutorial.1-5", "The hexagon lets one colour through"},
        {"tutorial.1-6", "A bridge carries two colours across"},
        {"tutorial.1-7", "Wireless tiles pass the colour on"},
        {"tutorial.1-8", "A star needs the energy too"},
    };
    return kEnglish;
}

}  // namespace

std::string HudTexts::Get(const std::string& key) {
    const auto it = English().find(key);
    return it == English().end() ? key : it->second;
}

bool HudTexts::Has(const std::string& key) {
    return English().count(key) != 0;
}

std::string HudTexts::CaptionKey(int packID, int levelID) {
    std::string key = "tutorial.";
    key += LevelUtils::GetLevelName(packID, levelID);
    return key;
}

}  // namespace vora
