/*
 * Builds a pack's filled level buttons: GetButtons asks GetInstance for each level, and
 * GetInstance takes a button from the base factory and gives it its ids and star slots.
 */
#include "progression/screens/level_button_factory.hpp"

namespace vora {

std::vector<LevelButton*> LevelButtonFactory::GetButtons(int packID) {
    std::vector<LevelButton*> buttons;
    // Without a config the count is 0 and the list stays empty.
    const int count = levelPacksConfig ? levelPacksConfig->NumLevels(packID) : 0;
    for (int level = 0; level < count; ++level) buttons.push_back(&GetInstance(packID, level));
    return buttons;
}

LevelButton& LevelButtonFactory::GetInstance(int packID, int levelID) {
    LevelButton& button = GetInstance();
    const LevelConfig* entry = levelPacksConfig ? levelPacksConfig->GetLevel(packID, levelID) : nullptr;
    // An empty slot of the pack awards nothing.
    button.SetData(packID, levelID, entry ? entry->stars : 0);
    return button;
}

}  // namespace vora
