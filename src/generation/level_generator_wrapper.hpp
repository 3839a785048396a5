#pragma once
// Owns the generator and the parameter sets; regenerates known levels at once
// and searches seeds for new level numbers one step per frame.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "generation/seed_search.hpp"

namespace vora {

/// The single level-generator owner; the frame loop calls Step() once a frame.
class LevelGeneratorWrapper {
public:
    explicit LevelGeneratorWrapper(std::vector<LevelGeneratorParameters> generatorParameters = {});
    ~LevelGeneratorWrapper();
    LevelGeneratorWrapper(const LevelGeneratorWrapper&) = delete;
    LevelGeneratorWrapper& operator=(const LevelGeneratorWrapper&) = delete;

    /// Told whenever a search finds a seed: (parametersID, seed, starCount).
    static Event<int32_t, int32_t, int32_t> SeedFound;
    /// Told when a search has produced a level: (level, seed); a subscriber may take the level.
    static Event<std::unique_ptr<LevelModel>&, int32_t> LevelGenerationComplete;

    /// The live wrapper, none when there is none.
    static LevelGeneratorWrapper* Instance();

    /// The first set with this id; the first set of the list when none matches.
    const LevelGeneratorParameters& GetParameters(int32_t id) const;
    /// Regenerates a known level at once; none when the seed is rejected.
    static std::unique_ptr<LevelModel> GeneratePrebakedLevel(int32_t seed, int32_t parametersID);
    /// Starts the seed search for a level number; returns at once.
    static void GenerateLevel(int32_t levelNumber, int32_t parametersID = 0);
    /// As GenerateLevel (the baker's entry point).
    static void GenerateSeed(int32_t levelID, int32_t parametersID) { GenerateLevel(levelID, parametersID); }

    std::unique_ptr<LevelModel> RegenerateLevel(int32_t seed, int32_t parametersID);
    /// Starts a search at attempt `firstAttempt` of the level's block.
    void StartSearch(int32_t levelNumber, int32_t parametersID, int32_t firstAttempt = 0);
    /// Advances a running search by one seed; call once a frame.
    void Step();
    bool Searching() const { return search_ != nullptr; }

    LevelGenerator& levelGenerator() { return levelGenerator_; }
    std::vector<LevelGeneratorParameters>& generatorParameters() { return generatorParameters_; }

private:
    LevelGenerator levelGenerator_;
    std::vector<LevelGeneratorParameters> generatorParameters_;
    std::unique_ptr<SeedSearch> search_;
    bool inStep_ = false;
    bool firstStepPending_ = false;
};

/// Loads every parameter-set file (*.json) of a folder, ordered by file name.
/// A file that cannot be read or holds an invalid set is left out with an error naming it
/// (its levels fall back to the first set); throws GeneralError only for an unreadable folder.
std::vector<LevelGeneratorParameters> LoadParameterSets(const std::string& folder);
/// Loads one parameter-set file; throws GeneralError naming the file when it is unusable.
LevelGeneratorParameters LoadParameterSetFile(const std::string& path);
/// Parses and checks one parameter set from JSON text; `source` names it in errors.
LevelGeneratorParameters ParseParameterSet(const std::string& text, const std::string& source);

}  // namespace vora
