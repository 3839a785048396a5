#pragma once
// The player's skins, kept as JSON under "Skins.Save": the skins bought, in order of buying
// ("default" is never stored and always owned), and the active skin of each category.
#include <string>
#include <vector>

#include "engine/core/json.hpp"

namespace vora {

/// The stored skins.
struct SkinsSave {
    /// Ids of the skins bought, in order of buying, without duplicates.
    std::vector<std::string> unlockedSkins;
    /// Active skin id per category index; missing entries read as "default".
    std::vector<std::string> activeSkins;

    VORA_JSON(SkinsSave, unlockedSkins, activeSkins)
};

}  // namespace vora
