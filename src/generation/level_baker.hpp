#pragma once
// Fills the empty slots of a pack with generated levels, one seed search at a time.
#include <cstdint>
#include <string>

#include "generation/level_generator_wrapper.hpp"
#include "generation/level_pack_data.hpp"

namespace vora {

/// Walks a pack and asks the wrapper for seeds for its missing levels.
class LevelBaker {
public:
    LevelBaker(LevelGeneratorWrapper& wrapper, LevelPacksData& levelPacksConfig);
    ~LevelBaker();
    LevelBaker(const LevelBaker&) = delete;
    LevelBaker& operator=(const LevelBaker&) = delete;

    // Authoring values.
    int32_t generatorParametersID = 0;
    int32_t levelPackID = 0;
    int32_t fillUpTo = 0;
    bool enlargePackSize = false;
    std::string directory;
    /// Seeds whose level would be won as it loads or needs fewer taps than this are skipped.
    int32_t minimumTaps = 3;
    bool skipUnshippable = true;

    /// Starts filling the pack.
    void Bake();
    /// The level number of the level being baked: levels of earlier packs plus levelID.
    int32_t realLevelID() const;
    void OnSeedFound(int32_t parametersID, int32_t seed, int32_t starCount);

    bool complete() const { return complete_; }
    /// The last search ran out of seeds.
    bool failed() const { return failed_; }
    int32_t levelID() const { return levelID_; }
    int32_t targetMaxID() const { return targetMaxID_; }
    int32_t bakedCount() const { return bakedCount_; }
    int32_t skippedCount() const { return skippedCount_; }
    /// Drives the wrapper until the bake completes or a search fails.
    void RunToEnd();

private:
    void IncrementalStep();

    LevelGeneratorWrapper& wrapper_;
    LevelPacksData& levelPacksConfig_;
    LevelPackData* levelPackData_ = nullptr;
    int32_t levelID_ = 0;
    int32_t targetMaxID_ = -1;
    int32_t levelCountInPreviousPacks_ = 0;
    Connection seedFound_;
    bool complete_ = false;
    bool failed_ = false;
    bool waiting_ = false;
    int32_t bakedCount_ = 0;
    int32_t skippedCount_ = 0;
};

}  // namespace vora
