/*
 * Walks a level number's own block of seeds until the generator accepts one or the block is used
 * up. Step tries at most one seed per call and Run repeats it to the end; once the status is Found
 * or Exhausted, both return it without generating again.
 */
#include "generation/seed_search.hpp"

#include "engine/core/log.hpp"

namespace vora {

SeedSearch::SeedSearch(LevelGenerator& generator, int32_t levelNumber, int32_t firstAttempt)
    : generator_(generator), levelNumber_(levelNumber), attempt_(firstAttempt) {}

int32_t SeedSearch::SeedFor(int32_t levelNumber, int32_t attempt, int32_t seedsPerLevel) {
    // Unsigned arithmetic wraps where signed overflow would be undefined. With 1000 seeds per
    // level, level 7 at attempt 3 gives seed 7003.
    const uint32_t n = static_cast<uint32_t>(levelNumber);
    const uint32_t m = static_cast<uint32_t>(seedsPerLevel);
    return static_cast<int32_t>(static_cast<uint32_t>(attempt) + n * m);
}

SeedSearch::Status SeedSearch::Step() {
    if (status_ != Status::Running) return status_;
    const int32_t m = generator_.parameters.maxSeedPerLevel;
    if (attempt_ >= m) {
        Log::Error("Seed per level count exceeded!");
        status_ = Status::Exhausted;
        return status_;
    }
    seed_ = SeedFor(levelNumber_, attempt_, m);
    // The search needs only whether the seed is accepted, not the first check that rejects it.
    level_ = generator_.Generate(seed_, LevelGenerator::Rejection::Any);
    if (!level_) {
        ++attempt_;
        return status_;
    }
    Log::Info("Level number: " + std::to_string(levelNumber_) +
              " Iteration count: " + std::to_string(attempt_ + 1) + " Seed: " + std::to_string(seed_));
    status_ = Status::Found;
    return status_;
}

SeedSearch::Status SeedSearch::Run() {
    while (Step() == Status::Running) {
    }
    return status_;
}

}  // namespace vora
