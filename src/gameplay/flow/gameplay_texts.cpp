/*
 * Looks a key up in an English table that is built on the first call and kept.
 */
#include "gameplay/flow/gameplay_texts.hpp"

#include <map>

namespace vora {

std::string GameplayTexts::Get(const std::string& key) {
    static const std::map<std::string, std::string> kEnglish = {
        {"gameplay.conflict", "Two colours meet here! Turn a tile to separate them."},
        {"gameplay.level", "Level"},
        {"gameplay.restart", "Restart"},
        {"gameplay.hint", "Hint"},
        {"result.continue", "Continue"},
    };
    auto it = kEnglish.find(key);
    // An unknown key comes back unchanged, so it shows on screen.
    return it == kEnglish.end() ? key : it->second;
}

}  // namespace vora
