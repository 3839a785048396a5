#pragma once
// The base of every level entry of a pack.
#include <cstdint>

#include "engine/core/json.hpp"

namespace vora {

/// Most stars a level can award or a save can hold for one level: one a cell of the
/// largest grid (64 x 64).
inline constexpr int32_t kMaxLevelStars = 64 * 64;

/// A level entry: how many stars it can award and whether it teaches.
struct LevelConfig {
    int32_t stars = 0;
    bool isTutorial = false;

    virtual ~LevelConfig() = default;

    /// Run by the JSON mapping after reading: stars stay within 0 to kMaxLevelStars.
    void CheckJsonRead() const { CheckJsonRange(stars, 0, kMaxLevelStars, "stars"); }

    VORA_JSON(LevelConfig, stars, isTutorial)
};

}  // namespace vora
