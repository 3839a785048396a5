#pragma once
// Limits of a parameter set: every count the generator draws or loops over stays within the
// cells of the largest grid the set can make, and a seed search tries a bounded number of seeds.
#include <string>

#include "generation/level_generator_parameters.hpp"

namespace vora {

/// Most seeds a search tries for one level number (`maxSeedPerLevel`): the shipped sets use 200
/// and 400; a set whose candidates are all rejected gives up after seconds, not hours.
inline constexpr int32_t kMaxSeedPerLevel = 10000;

/// The first count of `p` outside its limit, as a sentence naming the member; empty when none.
/// Expects the grid sides themselves to be checked already (1 to 64, the record limit).
std::string CheckLevelGeneratorParameterLimits(const LevelGeneratorParameters& p);

}  // namespace vora
