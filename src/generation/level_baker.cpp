/*
 * Fills a pack through a chain of events. `IncrementalStep` finds the next empty slot and starts a
 * search, and the wrapper's event brings the seed to `OnSeedFound`, which stores it and calls
 * `IncrementalStep` again. `waiting_` marks that a seed is due, and `RunToEnd` drives the wrapper
 * in between.
 */
#include "generation/level_baker.hpp"

#include "engine/core/error.hpp"
#include "engine/core/log.hpp"
#include "generation/level_quality.hpp"

namespace vora {

LevelBaker::LevelBaker(LevelGeneratorWrapper& wrapper, LevelPacksData& levelPacksConfig)
    : wrapper_(wrapper), levelPacksConfig_(levelPacksConfig) {
    seedFound_ = LevelGeneratorWrapper::SeedFound.AddListener(
        [this](int32_t parametersID, int32_t seed, int32_t starCount) {
            OnSeedFound(parametersID, seed, starCount);
        });
}

LevelBaker::~LevelBaker() = default;

// With packs of 10 and 20 levels before this one and `levelID_` 3, the result is 33.
int32_t LevelBaker::realLevelID() const {
    int32_t before = 0;
    for (int32_t p = 0; p < levelPackID && p < levelPacksConfig_.NumPacks(); ++p)
        before += levelPacksConfig_.levelPacks[static_cast<size_t>(p)].NumLevels();
    return before + levelID_;
}

void LevelBaker::Bake() {
    levelPackData_ = levelPacksConfig_.GetPack(levelPackID);
    if (!levelPackData_) throw GeneralError("[LevelBaker] No pack " + std::to_string(levelPackID));
    const int32_t count = levelPackData_->NumLevels();
    // The last slot to fill, inclusive. For a pack of 10, `fillUpTo` 4 gives 4, while 15 gives 9,
    // or 15 with `enlargePackSize`.
    targetMaxID_ = (fillUpTo < count || enlargePackSize) ? fillUpTo : count - 1;
    levelID_ = 0;
    complete_ = false;
    failed_ = false;
    IncrementalStep();
}

void LevelBaker::IncrementalStep() {
    while (levelID_ <= targetMaxID_) {
        if (!levelPackData_->GetLevel(levelID_)) {
            levelCountInPreviousPacks_ = realLevelID() - levelID_;
            // Set before the search starts, so a seed reported during that call is accepted.
            waiting_ = true;
            wrapper_.StartSearch(realLevelID(), generatorParametersID);
            return;
        }
        ++levelID_;
    }
    complete_ = true;
    Log::Info("[LevelBaker] Bake complete.");
}

void LevelBaker::OnSeedFound(int32_t parametersID, int32_t seed, int32_t starCount) {
    if (!waiting_ || !levelPackData_) return;
    waiting_ = false;
    if (skipUnshippable) {
        auto level = wrapper_.RegenerateLevel(seed, parametersID);
        if (!level || !IsShippable(*level, minimumTaps)) {
            // Go on with the next seed of the same block.
            const int32_t m = wrapper_.GetParameters(parametersID).maxSeedPerLevel;
            // The seed's offset in its block. With number 33 and 1000 seeds per level, seed 33007
            // gives 7 and the search resumes at 8. Unsigned arithmetic lets large products wrap
            // without undefined behaviour.
            const int32_t attempt =
                static_cast<int32_t>(static_cast<uint32_t>(seed) -
                                     static_cast<uint32_t>(realLevelID()) * static_cast<uint32_t>(m));
            ++skippedCount_;
            waiting_ = true;
            wrapper_.StartSearch(realLevelID(), parametersID, attempt + 1);
            return;
        }
    }
    auto entry = std::make_shared<BakedLevelConfig>();
    entry->seed = seed;
    entry->parametersID = parametersID;
    entry->stars = starCount;
    // Empty slots are filled in place; the slot past the end is appended.
    levelPackData_->SetLevel(levelID_, entry);
    ++bakedCount_;
    ++levelID_;
    IncrementalStep();
}

void LevelBaker::RunToEnd() {
    while (!complete_ && !failed_) {
        // A found seed starts the next search from within `Step`, so an idle wrapper before
        // completion means that no seed came.
        if (!wrapper_.Searching()) {
            // The search ended without a seed.
            failed_ = !complete_;
            break;
        }
        wrapper_.Step();
    }
}

}  // namespace vora
