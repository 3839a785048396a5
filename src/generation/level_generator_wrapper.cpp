/*
 * Runs seed searches over a shared generator and reports their outcome through static events, and
 * loads the parameter sets that configure it. The static entry points forward to the most recently
 * constructed wrapper, which must exist. A start call copies the chosen set into the generator,
 * creates a SeedSearch and normally takes its first step at once; later steps come from the frame
 * loop. When a block is exhausted, anySearch_ decides whether the search ends or moves to another
 * level number or set.
 */
#include "generation/level_generator_wrapper.hpp"

#include <algorithm>
#include <filesystem>

#include "engine/core/error.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text_file.hpp"

namespace vora {
namespace {
LevelGeneratorWrapper* g_instance = nullptr;

// Level numbers are drawn in 0 .. 2147483646; later blocks stay in that range.
constexpr int64_t kLevelNumbers = 2147483647;

// Adds in 64 bits because the sum can pass the int32_t range before the remainder is taken. Level
// number 2147483646 with one block added gives 2147483647, which wraps to 0.
int32_t LevelNumberAfter(int32_t levelNumber, int32_t blocks) {
    return static_cast<int32_t>((static_cast<int64_t>(levelNumber) + blocks) % kLevelNumbers);
}
}  // namespace

Event<int32_t, int32_t, int32_t> LevelGeneratorWrapper::SeedFound;
Event<std::unique_ptr<LevelModel>&, int32_t> LevelGeneratorWrapper::LevelGenerationComplete;
Event<const std::string&> LevelGeneratorWrapper::GenerationFailed;

LevelGeneratorWrapper::LevelGeneratorWrapper(std::vector<LevelGeneratorParameters> generatorParameters)
    : generatorParameters_(std::move(generatorParameters)) {
    g_instance = this;
}

LevelGeneratorWrapper::~LevelGeneratorWrapper() {
    // Clears the pointer only if it is still this wrapper, so destroying an older one leaves a
    // newer one registered.
    if (g_instance == this) g_instance = nullptr;
}

LevelGeneratorWrapper* LevelGeneratorWrapper::Instance() {
    return g_instance;
}

// The reference points into generatorParameters_, so it lasts only until that vector is
// reallocated. An unknown id falls back to the first set; only an empty list throws.
const LevelGeneratorParameters& LevelGeneratorWrapper::GetParameters(int32_t id) const {
    if (generatorParameters_.empty()) throw GeneralError("No level generator parameter sets are loaded");
    for (const auto& p : generatorParameters_)
        if (p.id == id) return p;
    return generatorParameters_.front();
}

// The set is copied into the generator and the validators are initialized before Generate runs, so
// the level is built under the set asked for and not the one used last.
std::unique_ptr<LevelModel> LevelGeneratorWrapper::RegenerateLevel(int32_t seed, int32_t parametersID) {
    levelGenerator_.parameters = GetParameters(parametersID);
    levelGenerator_.InitializeValidators();
    return levelGenerator_.Generate(seed);
}

std::unique_ptr<LevelModel> LevelGeneratorWrapper::GeneratePrebakedLevel(int32_t seed, int32_t parametersID) {
    if (!g_instance) throw GeneralError("No level generator wrapper exists");
    return g_instance->RegenerateLevel(seed, parametersID);
}

void LevelGeneratorWrapper::GenerateLevel(int32_t levelNumber, int32_t parametersID) {
    if (!g_instance) throw GeneralError("No level generator wrapper exists");
    g_instance->StartSearch(levelNumber, parametersID);
}

void LevelGeneratorWrapper::GenerateAnyLevel(int32_t levelNumber, int32_t parametersID) {
    if (!g_instance) throw GeneralError("No level generator wrapper exists");
    g_instance->StartAnySearch(levelNumber, parametersID);
}

void LevelGeneratorWrapper::StartSearch(int32_t levelNumber, int32_t parametersID, int32_t firstAttempt) {
    // Drops the state of an earlier GenerateAnyLevel search; otherwise the failure of this
    // single-block search would make Step continue with the old one's next block.
    anySearch_.reset();
    BeginSearch(levelNumber, GetParameters(parametersID), firstAttempt);
}

void LevelGeneratorWrapper::StartAnySearch(int32_t levelNumber, int32_t parametersID) {
    const LevelGeneratorParameters& first = GetParameters(parametersID);
    AnySearch any;
    any.levelNumber = levelNumber;
    // GetParameters returns an element of generatorParameters_, so the pointer difference is its
    // index. With three sets and the requested one at index 1, the order becomes 1, 0, 2.
    const std::size_t firstIndex = static_cast<std::size_t>(&first - generatorParameters_.data());
    any.sets.push_back(firstIndex);
    for (std::size_t i = 0; i < generatorParameters_.size(); ++i)
        if (i != firstIndex) any.sets.push_back(i);
    anySearch_ = std::move(any);
    BeginSearch(levelNumber, first, 0);
}

bool LevelGeneratorWrapper::BeginNextBlock() {
    AnySearch& any = *anySearch_;
    // The failed number and set are read before block and set advance, because the log line below
    // names both the old and the new position.
    const int32_t failedNumber = LevelNumberAfter(any.levelNumber, any.block);
    const int32_t failedSet = generatorParameters_[any.sets[any.set]].id;
    // With two blocks per set, level number 7 and set order 1, 0, the searches are 7 and 8 in set
    // 1, then 7 and 8 in set 0. After that any.set equals the list size and the function returns
    // false.
    if (++any.block >= kBlocksPerSet) {
        any.block = 0;
        ++any.set;
    }
    if (any.set >= any.sets.size()) return false;
    const LevelGeneratorParameters& next = generatorParameters_[any.sets[any.set]];
    const int32_t number = LevelNumberAfter(any.levelNumber, any.block);
    Log::Info("Level number " + std::to_string(failedNumber) + " of parameter set " +
              std::to_string(failedSet) + " has no accepted seed; trying level number " +
              std::to_string(number) + " of parameter set " + std::to_string(next.id));
    BeginSearch(number, next, 0);
    return true;
}

void LevelGeneratorWrapper::BeginSearch(int32_t levelNumber, const LevelGeneratorParameters& parameters,
                                        int32_t firstAttempt) {
    levelGenerator_.parameters = parameters;
    levelGenerator_.InitializeValidators();
    // Assigning the new search destroys one that is still running, so at most one exists and the
    // replaced one reports nothing.
    search_ = std::make_unique<SeedSearch>(levelGenerator_, levelNumber, firstAttempt);
    // The first seed is tried in the frame the search starts. A search started
    // by a completion handler gets its first step from the running Step loop,
    // so a bake of many levels does not recurse.
    if (inStep_)
        firstStepPending_ = true;
    else
        Step();
}

void LevelGeneratorWrapper::Step() {
    // A handler that calls Step from inside a dispatch returns here, so the loop below is never
    // entered twice.
    if (inStep_ || !search_) return;
    inStep_ = true;
    do {
        // Cleared before the search is stepped, so that after the pass it is true only if a new
        // search was begun meanwhile.
        firstStepPending_ = false;
        const SeedSearch::Status status = search_->Step();
        if (status == SeedSearch::Status::Running) break;
        // Moving the search out empties search_ before any handler runs, so Searching() is false
        // and a handler can start another search. The local keeps the level and seed alive for
        // both dispatches.
        std::unique_ptr<SeedSearch> done = std::move(search_);
        if (status != SeedSearch::Status::Found) {
            if (!anySearch_) break;
            // The step that finds the block exhausted tried no seed: the next block's first seed
            // is tried in this frame.
            if (BeginNextBlock()) {
                // In a do-while loop, continue goes to the condition, which holds here because the
                // flag is set and BeginNextBlock has just filled search_.
                firstStepPending_ = true;
                continue;
            }
            // The count is taken before the reset destroys the list. The reset comes before the
            // dispatch so that a GenerateAnyLevel search started by a handler is not wiped
            // afterwards.
            const std::size_t sets = anySearch_->sets.size();
            anySearch_.reset();
            const std::string reason = "every seed was rejected (" + std::to_string(kBlocksPerSet) +
                                       " level numbers in each of " + std::to_string(sets) +
                                       (sets == 1 ? " parameter set)" : " parameter sets)");
            Log::Error("No level can be generated: " + reason);
            GenerationFailed.Dispatch(reason);
            break;
        }
        anySearch_.reset();
        // A copy is needed because a LevelGenerationComplete handler may start a search with
        // another set, which overwrites the generator's parameters. SeedFound must still report
        // the id and star count of the set that produced this seed.
        const LevelGeneratorParameters params = levelGenerator_.parameters;
        LevelGenerationComplete.Dispatch(done->level(), done->seed());
        SeedFound.Dispatch(static_cast<int32_t>(params.id), done->seed(), params.starCount);
    } while (firstStepPending_ && search_);
    inStep_ = false;
}

// Called from a handler, this also ends the loop in Step, whose condition needs both the flag and
// a search.
void LevelGeneratorWrapper::StopSearch() {
    search_.reset();
    anySearch_.reset();
    firstStepPending_ = false;
}

LevelGeneratorParameters LoadParameterSetFile(const std::string& path) {
    return ParseParameterSet(ReadTextFile(path), path);
}

LevelGeneratorParameters ParseParameterSet(const std::string& text, const std::string& source) {
    LevelGeneratorParameters p;
    try {
        FromJsonOverwrite(Json::parse(text), p);
    } catch (const nlohmann::json::exception& e) {
        throw GeneralError(source + ": not a parameter set: " + e.what());
    }
    // Runs on the complete set, since several rules compare two members. A non-empty result
    // becomes an exception with the source put in front.
    const std::string problem = CheckLevelGeneratorParameters(p);
    if (!problem.empty()) throw GeneralError(source + ": " + problem);
    return p;
}

std::vector<LevelGeneratorParameters> LoadParameterSets(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    std::error_code ec;
    // If the folder cannot be opened, the iterator equals the end iterator, so the body does not
    // run and ec is tested after the loop.
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path().string());
    if (ec) throw GeneralError(folder + ": cannot list the parameter sets: " + ec.message());
    // Directory order is unspecified, and the first set is the fallback in GetParameters, so
    // sorting keeps that fallback stable. Paths compare as text: 10.json comes before 2.json.
    std::sort(files.begin(), files.end());
    std::vector<LevelGeneratorParameters> sets;
    // One unusable set takes only its own levels away: they fall back to the first set.
    for (const auto& f : files) {
        // The try is inside the loop so that a refused file does not stop the ones after it. If
        // all are refused the result is empty, and GetParameters throws later.
        try {
            sets.push_back(LoadParameterSetFile(f));
        } catch (const GeneralError& e) {
            Log::Error(std::string("[Gameplay] Parameter set refused: ") + e.what() +
                       ". Levels of this set use the first set instead.");
        }
    }
    return sets;
}

}  // namespace vora
