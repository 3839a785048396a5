#include "generation/level_generator_wrapper.hpp"

#include <algorithm>
#include <filesystem>

#include "engine/core/error.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text_file.hpp"

namespace vora {
namespace {
LevelGeneratorWrapper* g_instance = nullptr;
}

Event<int32_t, int32_t, int32_t> LevelGeneratorWrapper::SeedFound;
Event<std::unique_ptr<LevelModel>&, int32_t> LevelGeneratorWrapper::LevelGenerationComplete;

LevelGeneratorWrapper::LevelGeneratorWrapper(std::vector<LevelGeneratorParameters> generatorParameters)
    : generatorParameters_(std::move(generatorParameters)) {
    g_instance = this;
}

LevelGeneratorWrapper::~LevelGeneratorWrapper() {
    if (g_instance == this) g_instance = nullptr;
}

LevelGeneratorWrapper* LevelGeneratorWrapper::Instance() {
    return g_instance;
}

const LevelGeneratorParameters& LevelGeneratorWrapper::GetParameters(int32_t id) const {
    if (generatorParameters_.empty()) throw GeneralError("No level generator parameter sets are loaded");
    for (const auto& p : generatorParameters_)
        if (p.id == id) return p;
    return generatorParameters_.front();
}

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

void LevelGeneratorWrapper::StartSearch(int32_t levelNumber, int32_t parametersID, int32_t firstAttempt) {
    levelGenerator_.parameters = GetParameters(parametersID);
    levelGenerator_.InitializeValidators();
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
    if (inStep_ || !search_) return;
    inStep_ = true;
    do {
        firstStepPending_ = false;
        const SeedSearch::Status status = search_->Step();
        if (status == SeedSearch::Status::Running) break;
        std::unique_ptr<SeedSearch> done = std::move(search_);
        if (status != SeedSearch::Status::Found) break;
        const LevelGeneratorParameters params = levelGenerator_.parameters;
        LevelGenerationComplete.Dispatch(done->level(), done->seed());
        SeedFound.Dispatch(static_cast<int32_t>(params.id), done->seed(), params.starCount);
    } while (firstStepPending_ && search_);
    inStep_ = false;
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
    const std::string problem = CheckLevelGeneratorParameters(p);
    if (!problem.empty()) throw GeneralError(source + ": " + problem);
    return p;
}

std::vector<LevelGeneratorParameters> LoadParameterSets(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path().string());
    if (ec) throw GeneralError(folder + ": cannot list the parameter sets: " + ec.message());
    std::sort(files.begin(), files.end());
    std::vector<LevelGeneratorParameters> sets;
    // One unusable set takes only its own levels away: they fall back to the first set.
    for (const auto& f : files) {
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
