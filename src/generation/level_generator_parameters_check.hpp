#pragma once
// Limits of a parameter set derived from its grid: every count the generator draws or
// loops over stays within the cells of the largest grid the set can make.
#include <string>

#include "generation/level_generator_parameters.hpp"

namespace vora {

/// The first count of `p` outside its limit, as a sentence naming the member; empty when none.
/// Expects the grid sides themselves to be checked already (1 to 64, the record limit).
std::string CheckLevelGeneratorParameterLimits(const LevelGeneratorParameters& p);

}  // namespace vora
