#pragma once
// Levels from the shipped parameter sets, for benchmarks.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "generation/level_generator_wrapper.hpp"

namespace vora::bench {

inline std::vector<LevelGeneratorParameters> ShippedSets() {
    return LoadParameterSets(std::string(VORA_ASSETS_DIR) + "/params");
}

inline LevelGeneratorParameters ShippedSet(int id) {
    for (const auto& p : ShippedSets())
        if (p.id == id) return p;
    throw std::runtime_error("no shipped parameter set " + std::to_string(id));
}

/// The first level of the set (from seed 0 up) that satisfies `want`.
inline std::unique_ptr<LevelModel> FirstLevel(int setId, const std::function<bool(const LevelModel&)>& want) {
    LevelGenerator g;
    g.Initialize(ShippedSet(setId));
    for (int32_t seed = 0; seed < 100000; ++seed) {
        auto level = g.Generate(seed);
        if (level && want(*level)) return level;
    }
    throw std::runtime_error("no level found");
}

}  // namespace vora::bench
