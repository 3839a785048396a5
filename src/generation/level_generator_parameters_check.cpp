/*
 * Compares the counts of a parameter set with the cells of its largest grid and returns a sentence
 * for the first one out of range, or an empty string. The seed limit comes first, then the counts
 * in table order, then the rule that ties each priority to its maximum.
 */
#include "generation/level_generator_parameters_check.hpp"

namespace vora {
namespace {

std::string Outside(const char* name, int32_t value, int32_t lo, int32_t hi) {
    return std::string(name) + " is " + std::to_string(value) + ", outside " + std::to_string(lo) + " to " +
           std::to_string(hi);
}

}  // namespace

std::string CheckLevelGeneratorParameterLimits(const LevelGeneratorParameters& p) {
    if (p.maxSeedPerLevel < 1 || p.maxSeedPerLevel > kMaxSeedPerLevel)
        return Outside("maxSeedPerLevel", p.maxSeedPerLevel, 1, kMaxSeedPerLevel);
    // No level of the set has more cells than the largest grid it can draw.
    const int32_t cells = p.maxXSize * p.maxYSize;
    // The upper bound is shared: sides 5 and 6 give 30 cells, so maxWifi 31 is reported as outside
    // 0 to 30. The product cannot overflow once both sides are limited to 64, which gives 4096
    // cells at most.
    const struct {
        const char* name;
        int32_t value;
        int32_t lo;
    } counts[] = {
        {"minSources", p.minSources, 1},
        {"maxSources", p.maxSources, 1},
        {"minColors", p.minColors, 1},
        {"maxColors", p.maxColors, 1},
        {"maxMulticolor", p.maxMulticolor, 0},
        {"maxForcedColor", p.maxForcedColor, 0},
        {"maxWifi", p.maxWifi, 0},
        {"maxBranches", p.maxBranches, 0},
        {"starCount", p.starCount, 0},
    };
    for (const auto& c : counts)
        if (c.value < c.lo || c.value > cells)
            return Outside(c.name, c.value, c.lo, cells) + " (the cells of a " + std::to_string(p.maxXSize) +
                   "x" + std::to_string(p.maxYSize) + " grid)";
    // A kind with a priority is drawn, and the randomizer needs room for at least one.
    const struct {
        const char* name;
        float priority;
        int32_t max;
    } kinds[] = {
        {"maxMulticolor", p.multicolorPriority, p.maxMulticolor},
        {"maxForcedColor", p.forcedColorPriority, p.maxForcedColor},
        {"maxWifi", p.wifiPriority, p.maxWifi},
    };
    // A maximum of 3 with priority 0 passes; only the reverse, a priority of 0.5 with a maximum of
    // 0, is refused.
    for (const auto& k : kinds)
        if (k.priority > 0 && k.max < 1)
            return std::string(k.name) + " must be at least 1 when its priority is above 0";
    return {};
}

}  // namespace vora
