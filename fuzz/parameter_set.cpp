// Parameter sets (generation): parsed and checked from text; a set the check lets through
// generates levels, and every level it makes is one a record can hold.
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/core/error.hpp"
#include "fuzz_harness.hpp"
#include "generation/level_generator_wrapper.hpp"
#include "puzzle/level_factory.hpp"
#include "puzzle/level_record_check.hpp"

namespace vora::fuzz {

VORA_FUZZ_HARNESS(parameter_set) {
    LevelGeneratorParameters parameters;
    try {
        parameters = ParseParameterSet(std::string(input), "fuzz.json");
    } catch (const GeneralError&) {
        return;
    }
    LevelGenerator generator;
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
