#pragma once
// The search for the first acceptable seed of a level number, one seed per step.
// The seeds of level number n form the block n*M .. n*M + M - 1 (M seeds per
// level, 32-bit wrapping arithmetic), tried in ascending order.
#include <cstdint>
#include <memory>

#include "generation/level_generator.hpp"

namespace vora {

/// A seed search driven one step (one frame) at a time.
class SeedSearch {
public:
    enum class Status { Running, Found, Exhausted };

    /// Starts at attempt `firstAttempt` of the level's block.
    SeedSearch(LevelGenerator& generator, int32_t levelNumber, int32_t firstAttempt = 0);

    /// Tries one seed. Found: level() and seed() hold the result; Exhausted:
    /// "Seed per level count exceeded!" was logged as an error.
    Status Step();
    /// Runs steps until the search ends.
    Status Run();

    Status status() const { return status_; }
    int32_t levelNumber() const { return levelNumber_; }
    int32_t attempt() const { return attempt_; }
    int32_t seed() const { return seed_; }
    /// The found level; the caller may take it.
    std::unique_ptr<LevelModel>& level() { return level_; }

    /// The seed of attempt i for level number n with M seeds per level.
    static int32_t SeedFor(int32_t levelNumber, int32_t attempt, int32_t seedsPerLevel);

private:
    LevelGenerator& generator_;
    int32_t levelNumber_;
    int32_t attempt_;
    int32_t seed_ = 0;
    Status status_ = Status::Running;
    std::unique_ptr<LevelModel> level_;
};

}  // namespace vora
