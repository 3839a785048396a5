#pragma once
// Packs' records for tests that start the game part-way: "LevelPacks.Save" as the game stores it.
#include <string>

#include "engine/core/json.hpp"

namespace vora::testing {

/// The first `done` levels of pack 1 won without stars. Past the opening tutorials (8 levels) the tab
/// bar is shown.
inline std::string SaveWithLevelsDone(int done) {
    Json levels = Json::array();
    for (int i = 0; i < done; ++i) levels.push_back({{"stars", 0}, {"rewardStarsClaimed", 0}});
    return Json{
        {"packs", Json::array({{{"levels", levels}, {"isUnlocked", true}, {"rewardClaimed", false}}})}}
        .dump();
}

}  // namespace vora::testing
