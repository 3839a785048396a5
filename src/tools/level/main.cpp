// vora-level: the authors' level tool. Generates, searches, plays, bakes and
// measures levels from the command line; output is JSON, one object a line.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/error.hpp"
#include "engine/core/log.hpp"
#include "generation/level_baker.hpp"
#include "generation/level_code.hpp"
#include "generation/level_generator_wrapper.hpp"
#include "generation/level_quality.hpp"
#include "puzzle/gameplay_model.hpp"
#include "puzzle/level_factory.hpp"
#include "puzzle/level_record_check.hpp"

namespace {

using vora::Json;

constexpr int kExitBadInput = 2;
constexpr int kExitRejected = 3;
constexpr int kExitExhausted = 4;

/// Bad input: reported on one line, exit 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ParamsChoice {
    std::optional<int> id;
    std::string file;
    std::string dir = std::string(VORA_ASSETS_DIR) + "/params";
};

void AddParamsOptions(CLI::App* cmd, ParamsChoice& choice) {
    auto* byId = cmd->add_option("--params", choice.id, "parameter-set id (looked up in --params-dir)");
    auto* byFile = cmd->add_option("--params-file", choice.file, "parameter-set JSON file");
    byId->excludes(byFile);
    byFile->excludes(byId);
    cmd->add_option("--params-dir", choice.dir, "folder of parameter-set files")->capture_default_str();
}

// The wrapper holds the chosen set first, so GetParameters falls back to it.
std::vector<vora::LevelGeneratorParameters> ResolveParams(const ParamsChoice& choice, int32_t& idOut) {
    if (!choice.file.empty()) {
        auto p = vora::LoadParameterSetFile(choice.file);
        idOut = p.id;
        return {p};
    }
    if (!choice.id) throw UsageError("one of --params or --params-file is required");
    auto sets = vora::LoadParameterSets(choice.dir);
    if (sets.empty()) throw UsageError("no parameter sets in " + choice.dir);
    bool found = false;
    for (const auto& s : sets) found = found || s.id == *choice.id;
    if (!found)
        std::fprintf(stderr, "warning: no parameter set with id %d; using the first set (id %d)\n",
                     *choice.id, static_cast<int>(sets.front().id));
    idOut = *choice.id;
    return sets;
}

/// The wrapper over the chosen parameter sets, its generator set to the chosen one.
class ChosenGenerator {
public:
    explicit ChosenGenerator(const ParamsChoice& choice) : wrapper_(ResolveParams(choice, id_)) {
        auto& generator = wrapper_.levelGenerator();
        generator.parameters = wrapper_.GetParameters(id_);
        generator.InitializeValidators();
    }
    vora::LevelGenerator& generator() { return wrapper_.levelGenerator(); }

private:
    int32_t id_ = 0;
    vora::LevelGeneratorWrapper wrapper_;
};

Json RecordJson(const vora::LevelModel& level) {
    return vora::ToJson(vora::LevelFactory::SerializeLevelModel(level));
}

int CmdGenerate(const ParamsChoice& choice, int32_t seed) {
    ChosenGenerator chosen(choice);
    auto& generator = chosen.generator();
    auto level = generator.Generate(seed);
    if (!level) {
        std::fprintf(stderr, "seed %d rejected by %s\n", seed, generator.lastRejectedBy().c_str());
        return kExitRejected;
    }
    std::cout << RecordJson(*level).dump() << "\n";
    return 0;
}

int CmdSearch(const ParamsChoice& choice, int32_t first, int32_t count) {
    if (count < 1) throw UsageError("--count must be at least 1");
    ChosenGenerator chosen(choice);
    auto& generator = chosen.generator();
    for (int64_t n = first; n < static_cast<int64_t>(first) + count; ++n) {
        vora::SeedSearch search(generator, static_cast<int32_t>(n));
        if (search.Run() != vora::SeedSearch::Status::Found) {
            std::cout.flush();
            std::fprintf(stderr, "Seed per level count exceeded!\n");
            return kExitExhausted;
        }
        Json line = Json::object();
        line["level"] = n;
        line["seed"] = search.seed();
        line["attempts"] = search.attempt() + 1;
        std::cout << line.dump() << "\n";
    }
    return 0;
}

Json MoveJson(int move, const vora::GameplayModel& model, const vora::GameplayTileData* steps) {
    Json j = Json::object();
    j["move"] = move;
    j["won"] = model.gameplayWon();
    const auto points = model.Points().value_or(std::make_pair(0, 0));
    j["points"] = Json::array({points.first, points.second});
    Json stepList = Json::array();
    if (steps)
        for (const auto& group : steps->tiles) {
            Json ids = Json::array();
            for (const auto* t : group) ids.push_back(t->id);
            stepList.push_back(ids);
        }
    j["steps"] = stepList;
    Json tiles = Json::array();
    model.levelModel()->ForEachTile([&](const vora::TileModel& t) {
        Json tile = Json::object();
        tile["id"] = t.id;
        tile["rotation"] = t.rotation;
        Json layers = Json::array();
        for (const auto& l : t.rotatedConnectionLayers()) {
            Json layer = Json::object();
            layer["value"] = l.value;
            layer["conflictedValues"] = l.conflictedValues;
            layer["distance"] = l.distance;
            layers.push_back(layer);
        }
        tile["layers"] = layers;
        tiles.push_back(tile);
    });
    j["tiles"] = tiles;
    return j;
}

int PlayLevel(std::unique_ptr<vora::LevelModel> level, const std::vector<int32_t>& taps) {
    for (int32_t id : taps)
        if (!level->GetTile(id)) throw UsageError("--tap " + std::to_string(id) + ": no tile has this id");
    vora::GameplayModel model(level.get());
    model.Initialize();
    std::cout << MoveJson(0, model, nullptr).dump() << "\n";
    int move = 0;
    for (int32_t id : taps) {
        ++move;
        const bool ignored = model.gameplayWon();
        model.HandlePlayerInput(id);
        std::cout << MoveJson(move, model, ignored ? nullptr : &model.gameplayTileData()).dump() << "\n";
    }
    return 0;
}

int CmdPlay(const std::string& file, const std::vector<int32_t>& taps) {
    const vora::SerializedLevelModel record = vora::LoadLevelRecordFile(file);
    return PlayLevel(vora::LevelFactory::CreateLevelModel(record), taps);
}

struct BakeOptions {
    std::string packs;
    int32_t pack = 0;
    int32_t fillUpTo = -1;
    bool enlarge = false;
    int32_t minTaps = 3;
    bool keepUnshippable = false;
};

int CmdBake(const ParamsChoice& choice, const BakeOptions& o) {
    int32_t id = 0;
    vora::LevelGeneratorWrapper wrapper(ResolveParams(choice, id));
    vora::LevelPacksData packs = vora::LoadLevelPacksFile(o.packs);
    if (!packs.GetPack(o.pack))
        throw UsageError("--pack " + std::to_string(o.pack) + ": the file has " +
                         std::to_string(packs.NumPacks()) + " packs");
    vora::LevelBaker baker(wrapper, packs);
    baker.generatorParametersID = id;
    baker.levelPackID = o.pack;
    baker.fillUpTo = o.fillUpTo >= 0 ? o.fillUpTo : packs.GetPack(o.pack)->NumLevels() - 1;
    baker.enlargePackSize = o.enlarge;
    baker.minimumTaps = o.minTaps;
    baker.skipUnshippable = !o.keepUnshippable;
    baker.Bake();
    baker.RunToEnd();
    // Whatever was found is kept, also when a later level ran out of seeds.
    vora::SaveLevelPacksFile(packs, o.packs);
    Json line = Json::object();
    line["pack"] = o.pack;
    line["baked"] = baker.bakedCount();
    line["skipped"] = baker.skippedCount();
    line["levels"] = packs.GetPack(o.pack)->NumLevels();
    std::cout << line.dump() << "\n";
    if (baker.failed()) {
        std::fprintf(stderr, "Seed per level count exceeded!\n");
        return kExitExhausted;
    }
    return 0;
}

int CmdStats(const ParamsChoice& choice, int32_t firstSeed, int32_t seeds) {
    if (seeds < 1) throw UsageError("--seeds must be at least 1");
    ChosenGenerator chosen(choice);
    auto& generator = chosen.generator();
    int accepted = 0, shippable = 0, wonAsLoaded = 0;
    int64_t taps = 0, tiles = 0;
    std::map<std::string, int> rejections;
    std::map<std::string, int64_t> kinds;
    std::map<std::string, int> sizes;
    for (int64_t s = firstSeed; s < static_cast<int64_t>(firstSeed) + seeds; ++s) {
        auto level = generator.Generate(static_cast<int32_t>(s));
        if (!level) {
            ++rejections[generator.lastRejectedBy()];
            continue;
        }
        ++accepted;
        sizes[std::to_string(level->size().x) + "x" + std::to_string(level->size().y)]++;
        level->ForEachTile([&](const vora::TileModel& t) {
            ++kinds[vora::TileTypeName(t.tileType)];
            ++tiles;
        });
        const int32_t need = vora::MinimumTapsToSolve(*level);
        taps += need;
        const bool won = vora::IsWonAsLoaded(*level);
        if (won) ++wonAsLoaded;
        if (!won && need >= 3) ++shippable;
    }
    Json out = Json::object();
    out["parametersID"] = generator.parameters.id;
    out["seeds"] = seeds;
    out["accepted"] = accepted;
    out["acceptanceRate"] = static_cast<double>(accepted) / seeds;
    out["shippable"] = shippable;
    out["wonAsLoaded"] = wonAsLoaded;
    out["rejectedBy"] = rejections;
    Json k = Json::object();
    for (auto& [name, n] : kinds) k[name] = accepted ? static_cast<double>(n) / accepted : 0.0;
    out["tilesPerLevelByKind"] = k;
    out["tilesPerLevel"] = accepted ? static_cast<double>(tiles) / accepted : 0.0;
    out["tapsToSolvePerLevel"] = accepted ? static_cast<double>(taps) / accepted : 0.0;
    out["gridSizes"] = sizes;
    std::cout << out.dump() << "\n";
    return 0;
}

int CmdPackLevel(const ParamsChoice& choice, const std::string& packsFile, int32_t pack, int32_t levelIndex) {
    vora::LevelPacksData packs = vora::LoadLevelPacksFile(packsFile);
    const vora::LevelConfig* entry = packs.GetLevel(pack, levelIndex);
    if (!entry)
        throw UsageError("pack " + std::to_string(pack) + " has no level " + std::to_string(levelIndex));
    if (const auto* baked = dynamic_cast<const vora::BakedLevelConfig*>(entry)) {
        int32_t id = 0;
        ParamsChoice c = choice;
        if (c.file.empty() && !c.id) c.id = baked->parametersID;
        vora::LevelGeneratorWrapper wrapper(ResolveParams(c, id));
        auto level = wrapper.RegenerateLevel(baked->seed, baked->parametersID);
        if (!level) {
            std::fprintf(stderr, "seed %d rejected by %s\n", baked->seed,
                         wrapper.levelGenerator().lastRejectedBy().c_str());
            return kExitRejected;
        }
        auto record = vora::LevelFactory::SerializeLevelModel(*level);
        record.stars = baked->stars;
        record.isTutorial = baked->isTutorial;
        std::cout << vora::ToJson(record).dump() << "\n";
        return 0;
    }
    const auto* record = dynamic_cast<const vora::SerializedLevelModel*>(entry);
    std::cout << vora::ToJson(*record).dump() << "\n";
    return 0;
}

// --- level codes: `code FILE`, `code --params P --seed S`, `decode CODE` ---

struct CodeCommands {
    CLI::App* code = nullptr;
    CLI::App* decode = nullptr;
    std::string file;
    std::optional<int32_t> params;
    std::optional<int32_t> seed;
    std::string text;
    std::string paramsDir = std::string(VORA_ASSETS_DIR) + "/params";
};

void AddCodeCommands(CLI::App& app, CodeCommands& c) {
    c.code =
        app.add_subcommand("code", "print the level code of a record file, or of a parameter set and seed");
    c.code->add_option("file", c.file, "level record JSON file");
    auto* params = c.code->add_option("--params", c.params, "parameter-set id (with --seed)");
    auto* seed = c.code->add_option("--seed", c.seed, "seed (with --params)");
    params->needs(seed);
    seed->needs(params);
    c.decode = app.add_subcommand("decode", "print the record a level code names");
    c.decode->add_option("code", c.text, "level code")->required();
    c.decode->add_option("--params-dir", c.paramsDir, "folder of parameter-set files (generated codes)")
        ->capture_default_str();
}

int CmdCode(const CodeCommands& c) {
    if (c.params && !c.file.empty()) throw UsageError("give a record file or --params and --seed, not both");
    if (c.params) {
        std::cout << vora::EncodeLevelCode(vora::GeneratedLevelCode{*c.params, *c.seed}) << "\n";
        return 0;
    }
    if (c.file.empty()) throw UsageError("a record file or --params and --seed is required");
    std::cout << vora::EncodeLevelCode(vora::LoadLevelRecordFile(c.file)) << "\n";
    return 0;
}

int CmdDecode(const CodeCommands& c) {
    const vora::DecodedLevelCode decoded = vora::DecodeLevelCode(c.text);
    if (const auto* record = std::get_if<vora::SerializedLevelModel>(&decoded)) {
        std::cout << vora::ToJson(*record).dump() << "\n";
        return 0;
    }
    const auto& generated = std::get<vora::GeneratedLevelCode>(decoded);
    ParamsChoice choice;
    choice.id = generated.parametersID;
    choice.dir = c.paramsDir;
    return CmdGenerate(choice, generated.seed);
}

}  // namespace

int main(int argc, char** argv) {
    vora::Log::SetConsoleEnabled(false);
    CLI::App app{"vora-level: generate, search, play and bake Vora levels"};
    app.require_subcommand(1);

    ParamsChoice genParams;
    int32_t seed = 0;
    auto* gen = app.add_subcommand("generate", "print the generated, scrambled level of a seed");
    AddParamsOptions(gen, genParams);
    gen->add_option("--seed", seed, "seed")->required();

    ParamsChoice searchParams;
    int32_t level = 0, count = 1;
    auto* search = app.add_subcommand("search", "find the first accepted seed of level numbers");
    AddParamsOptions(search, searchParams);
    search->add_option("--level", level, "first level number")->required();
    search->add_option("--count", count, "how many level numbers")->capture_default_str();

    std::string playFile;
    std::vector<int32_t> taps;
    auto* play = app.add_subcommand("play", "play a level record with taps and print every move");
    play->add_option("file", playFile, "level record JSON file")->required();
    play->add_option("--tap", taps, "tile id to touch (repeatable)")->take_all();

    ParamsChoice bakeParams;
    BakeOptions bake;
    auto* bakeCmd = app.add_subcommand("bake", "fill a pack's empty slots with searched seeds");
    AddParamsOptions(bakeCmd, bakeParams);
    bakeCmd->add_option("--packs", bake.packs, "level pack file")->required();
    bakeCmd->add_option("--pack", bake.pack, "pack index")->required();
    bakeCmd->add_option("--fill-up-to", bake.fillUpTo, "last level index to fill (default: the pack's last)");
    bakeCmd->add_flag("--enlarge", bake.enlarge, "allow --fill-up-to past the pack's size");
    bakeCmd->add_option("--min-taps", bake.minTaps, "skip seeds whose level is fewer taps from solved")
        ->capture_default_str();
    bakeCmd->add_flag("--keep-unshippable", bake.keepUnshippable,
                      "keep the first accepted seed even when its level is won as loaded or too short");

    ParamsChoice statsParams;
    int32_t firstSeed = 0, seeds = 2000;
    auto* stats =
        app.add_subcommand("stats", "acceptance rate, tile kinds and grid sizes of a parameter set");
    AddParamsOptions(stats, statsParams);
    stats->add_option("--first-seed", firstSeed, "first seed")->capture_default_str();
    stats->add_option("--seeds", seeds, "number of seeds")->capture_default_str();

    ParamsChoice packParams;
    std::string packsFile;
    int32_t pack = 0, packLevel = 0;
    auto* packLevelCmd = app.add_subcommand("pack-level", "print a shipped level as a record");
    AddParamsOptions(packLevelCmd, packParams);
    packLevelCmd->add_option("--packs", packsFile, "level pack file")
        ->default_val(std::string(VORA_ASSETS_DIR) + "/levelpacks/levelpacks.json");
    packLevelCmd->add_option("--pack", pack, "pack index")->required();
    packLevelCmd->add_option("--level", packLevel, "level index")->required();

    CodeCommands codes;
    AddCodeCommands(app, codes);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::string msg = e.what();
        for (char& c : msg)
            if (c == '\n') c = ' ';
        std::fprintf(stderr, "vora-level: %s\n", vora::EscapeControlBytes(msg).c_str());
        return kExitBadInput;
    }

    try {
        if (*gen) return CmdGenerate(genParams, seed);
        if (*search) return CmdSearch(searchParams, level, count);
        if (*play) return CmdPlay(playFile, taps);
        if (*bakeCmd) return CmdBake(bakeParams, bake);
        if (*stats) return CmdStats(statsParams, firstSeed, seeds);
        if (*packLevelCmd) return CmdPackLevel(packParams, packsFile, pack, packLevel);
        if (*codes.code) return CmdCode(codes);
        if (*codes.decode) return CmdDecode(codes);
    } catch (const std::exception& e) {
        std::string msg = e.what();
        for (char& c : msg)
            if (c == '\n') c = ' ';
        std::fprintf(stderr, "vora-level: %s\n", vora::EscapeControlBytes(msg).c_str());
        return kExitBadInput;
    }
    return kExitBadInput;
}
