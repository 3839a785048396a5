#pragma once
// Owns the generator and the parameter sets; regenerates known levels at once
// and searches seeds for new level numbers one step per frame. A search that must
// end in a level (GenerateAnyLevel) moves on to further blocks and sets when a
// block's every seed is rejected, and says so when nothing at all is accepted.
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
    /// Told when a GenerateAnyLevel search has ended without a level: every seed of every block
    /// of every set was rejected (the reason, one line, after "No level can be generated: ").
    static Event<const std::string&> GenerationFailed;

    /// Blocks (consecutive level numbers) GenerateAnyLevel searches in each set before the next.
    static constexpr int32_t kBlocksPerSet = 2;

    /// The live wrapper, none when there is none.
    static LevelGeneratorWrapper* Instance();

    /// The first set with this id; the first set of the list when none matches.
    const LevelGeneratorParameters& GetParameters(int32_t id) const;
    /// Regenerates a known level at once; none when the seed is rejected.
    static std::unique_ptr<LevelModel> GeneratePrebakedLevel(int32_t seed, int32_t parametersID);
    /// Starts the seed search for a level number; returns at once.
    static void GenerateLevel(int32_t levelNumber, int32_t parametersID = 0);
    /// As GenerateLevel, but the search does not end without a level while a set is left to try:
    /// when every seed of a block is rejected, the block of the next level number follows
    /// (kBlocksPerSet blocks a set, numbers wrapping below 2147483647), then the same numbers in
    /// the next set: the set GetParameters(parametersID) first, then the others in list order.
    /// When every block of every set is rejected, GenerationFailed is told. Returns at once;
    /// throws GeneralError when no set is loaded.
    static void GenerateAnyLevel(int32_t levelNumber, int32_t parametersID = 0);
    /// As GenerateLevel (the baker's entry point).
    static void GenerateSeed(int32_t levelID, int32_t parametersID) { GenerateLevel(levelID, parametersID); }

    std::unique_ptr<LevelModel> RegenerateLevel(int32_t seed, int32_t parametersID);
    /// Starts a search at attempt `firstAttempt` of the level's block.
    void StartSearch(int32_t levelNumber, int32_t parametersID, int32_t firstAttempt = 0);
    /// Starts a GenerateAnyLevel search.
    void StartAnySearch(int32_t levelNumber, int32_t parametersID);
    /// Advances a running search by one seed; call once a frame.
    void Step();
    /// Ends the running search, if any, without a report (its requester is gone).
    void StopSearch();
    bool Searching() const { return search_ != nullptr; }

    LevelGenerator& levelGenerator() { return levelGenerator_; }
    std::vector<LevelGeneratorParameters>& generatorParameters() { return generatorParameters_; }

private:
    /// Where a GenerateAnyLevel search is: the first level number, the sets in the order they
    /// are tried (indices into generatorParameters_), the set and block being searched.
    struct AnySearch {
        int32_t levelNumber = 0;
        std::vector<std::size_t> sets;
        std::size_t set = 0;
        int32_t block = 0;
    };

    void BeginSearch(int32_t levelNumber, const LevelGeneratorParameters& parameters, int32_t firstAttempt);
    /// Starts the next block of the GenerateAnyLevel search; false when none is left.
    bool BeginNextBlock();

    LevelGenerator levelGenerator_;
    std::vector<LevelGeneratorParameters> generatorParameters_;
    std::unique_ptr<SeedSearch> search_;
    std::optional<AnySearch> anySearch_;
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
