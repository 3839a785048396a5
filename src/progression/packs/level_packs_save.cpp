/*
 * Finds pack and level records by id, lengthening the list when the id lies past its end.
 */
#include "progression/packs/level_packs_save.hpp"

#include <cstddef>

namespace vora {

LevelSaveData* LevelPackSaveData::GetLevel(int levelID) {
    if (levelID < 0) return nullptr;
    const auto index = static_cast<std::size_t>(levelID);
    // Asking an empty list for level 3 makes four records.
    if (levels.size() <= index) levels.resize(index + 1);
    return &levels[index];
}

LevelPackSaveData* LevelPacksSave::GetPack(int packID) {
    if (packID < 0) return nullptr;
    const auto index = static_cast<std::size_t>(packID);
    if (packs.size() <= index) packs.resize(index + 1);
    return &packs[index];
}

}  // namespace vora
