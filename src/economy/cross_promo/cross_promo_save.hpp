#pragma once
// The record of the cross promotion under "CrossPromo.Save":
//   {"clickedGameNames":["Other"],"showDay":15}
// `clickedGameNames` are the games the player pressed (each once), never promoted again; `showDay`
// is the local day of the year the interstitial last showed (0 before the first).
#include <string>
#include <vector>

#include "engine/core/json.hpp"

namespace vora {

struct CrossPromoSave {
    std::vector<std::string> clickedGameNames;
    int showDay = 0;
    VORA_JSON(CrossPromoSave, clickedGameNames, showDay)
};

}  // namespace vora
