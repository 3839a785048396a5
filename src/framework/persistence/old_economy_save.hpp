#pragma once
#include <string>
#include <vector>

#include "engine/core/json.hpp"

namespace vora {

/// The economy record of the earlier release ("Economy.Save"); read only by MigrateOldSave.
struct OldEconomySave {
    int hints = 0;
    std::vector<std::string> skinItems;
    std::string activeSkin = "default";

    VORA_JSON(OldEconomySave, hints, skinItems, activeSkin)
};

}  // namespace vora
