#pragma once
// The base of every level entry of a pack.
#include <cstdint>

#include "engine/core/json.hpp"

namespace vora {

/// A level entry: how many stars it can award and whether it teaches.
struct LevelConfig {
    int32_t stars = 0;
    bool isTutorial = false;

    virtual ~LevelConfig() = default;

    VORA_JSON(LevelConfig, stars, isTutorial)
};

}  // namespace vora
