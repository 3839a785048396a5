/*
 * Tests one parameter set and returns the first problem found as a sentence, or an empty string
 * when there is none. Grid sides, source and colour ranges and the fractions are tested here; the
 * counts then go to CheckLevelGeneratorParameterLimits, which multiplies the sides and so relies
 * on the bounds set here.
 */
#include "generation/level_generator_parameters.hpp"

#include <cmath>

#include "generation/level_generator_parameters_check.hpp"

namespace vora {

std::string CheckLevelGeneratorParameters(const LevelGeneratorParameters& p) {
    auto bad = [](const std::string& what) { return what; };
    if (p.minXSize < 1 || p.maxXSize < p.minXSize)
        return bad("minXSize must be at least 1 and at most maxXSize");
    // With minXSize at least 1 and maxXSize not below it, this also puts maxYSize at 1 or more, so
    // only the upper bound is left to test.
    if (p.maxYSize < p.maxXSize) return bad("maxYSize must be at least maxXSize");
    if (p.maxXSize > 64 || p.maxYSize > 64) return bad("grid sides must not exceed 64");
    if (p.minSources < 1 || p.maxSources < p.minSources)
        return bad("minSources must be at least 1 and at most maxSources");
    if (p.minColors < 1 || p.maxColors < p.minColors)
        return bad("minColors must be at least 1 and at most maxColors");
    // A number beyond the float range (1e300) reads as infinite.
    const struct {
        const char* name;
        float value;
    } fractions[] = {
        {"finishProbability", p.finishProbability},
        {"branchProbability", p.branchProbability},
        {"branchProbabilityDrop", p.branchProbabilityDrop},
        {"standardPriority", p.standardPriority},
        {"standardProbabilityDrop", p.standardProbabilityDrop},
        {"multicolorPriority", p.multicolorPriority},
        {"multicolorProbabilityDrop", p.multicolorProbabilityDrop},
        {"forcedColorPriority", p.forcedColorPriority},
        {"forcedColorProbabilityDrop", p.forcedColorProbabilityDrop},
        {"wifiPriority", p.wifiPriority},
    };
    for (const auto& f : fractions)
        if (!std::isfinite(f.value)) return bad(std::string(f.name) + " must be a finite number");
    // Zero is refused along with negative values. The other fractions only have to be finite, so
    // 1.5 or -0.2 passes for them.
    if (!(p.standardPriority > 0)) return bad("standardPriority must be greater than 0");
    return CheckLevelGeneratorParameterLimits(p);
}

}  // namespace vora
