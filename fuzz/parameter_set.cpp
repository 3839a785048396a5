// Parameter sets (generation): parsed and checked from text; a set the check lets through
// generates levels, and every level it makes is one a record can hold.
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/core/error.hpp"
#include "fuzz_harness.hpp"
#include "generation/level_generator_wrapper.hpp"
#include "puzzle/level_factory.hpp"
#include "puzzle/level_record_check.hpp"

namespace vora::fuzz {
namespace {

// Bounds a fix on another branch adds to the parameter check; sets outside them are
// skipped here until it lands. Grids stay small so that a run stays fast.
bool InsideOpenBounds(const LevelGeneratorParameters& p) {
    for (int32_t v : {p.minXSize, p.maxXSize, p.maxYSize})
        if (v > 12) return false;
    for (int32_t v :
         {p.minSources, p.maxSources, p.minPathLength, p.maxPathLenght, p.maxBranches, p.minColors,
          p.maxColors, p.maxMulticolor, p.maxForcedColor, p.maxWifi, p.starCount, p.maxEmptyTiles})
        if (v < 0 || v > 64) return false;
    for (float v : {p.finishProbability, p.branchProbability, p.branchProbabilityDrop, p.standardPriority,
                    p.standardProbabilityDrop, p.multicolorPriority, p.multicolorProbabilityDrop,
                    p.forcedColorPriority, p.forcedColorProbabilityDrop, p.wifiPriority})
        if (!std::isfinite(v) || v < 0.0f || v > 100.0f) return false;
    return true;
}

}  // namespace

VORA_FUZZ_HARNESS(parameter_set) {
    const Json json = ParseOrDiscard(input);
    if (!json.is_discarded() && HasNumberOutsideInt(json)) return;
    // The id is a byte: a fraction-written number outside it is the same open class.
    if (json.is_object() && json.contains("id") && json["id"].is_number_float() &&
        !(json["id"].get<double>() > -1.0 && json["id"].get<double>() < 256.0))
        return;
    LevelGeneratorParameters parameters;
    try {
        parameters = ParseParameterSet(std::string(input), "fuzz.json");
    } catch (const GeneralError&) {
        return;
    }
    if (!InsideOpenBounds(parameters)) return;
    LevelGenerator generator;
    generator.reseedFromClock = false;
    generator.Initialize(parameters);
    for (int32_t seed : {1, 2, static_cast<int32_t>(input.size())}) {
        std::unique_ptr<LevelModel> level = generator.Generate(seed);
        if (!level) continue;
        try {
            CheckLevelRecord(LevelFactory::SerializeLevelModel(*level), "generated");
        } catch (const LevelRecordError& e) {
            Fail(std::string("a generated level fails the record check: ") + e.what());
        }
    }
}

}  // namespace vora::fuzz
