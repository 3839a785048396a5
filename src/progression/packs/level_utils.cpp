#include "progression/packs/level_utils.hpp"

#include <cstdint>

#include "progression/packs/daily_level_id.hpp"

namespace vora {

std::string LevelUtils::GetLevelName(const Tuple<int, int>& level) {
    return GetLevelName(level.first(), level.second());
}

std::string LevelUtils::GetLevelName(int packID, int levelID) {
    // The puzzle of the day is named by its date, the same in every language.
    if (const auto date = DateOfDailyLevel(Tuple<int, int>(packID, levelID))) return date->ToIso();
    // Widened, so the largest id still gets its number.
    return GetLevelName(std::to_string(static_cast<int64_t>(packID) + 1), levelID);
}

std::string LevelUtils::GetLevelName(std::string_view packName, int levelID) {
    return std::string(packName) + "-" + std::to_string(static_cast<int64_t>(levelID) + 1);
}

}  // namespace vora
