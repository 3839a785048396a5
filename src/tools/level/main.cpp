// vora-level: the authors' level tool. Generates, searches, plays, bakes and
// measures levels from the command line; output is JSON, one object a line.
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
#include "engine/core/standard_output.hpp"
#include "engine/core/text_file.hpp"
#include "generation/daily_level.hpp"
#include "generation/level_baker.hpp"
#include "generation/level_code.hpp"
#include "generation/level_generator_wrapper.hpp"
#include "generation/level_quality.hpp"
#include "puzzle/gameplay_model.hpp"
#include "puzzle/level_factory.hpp"
#include "puzzle/level_record_check.hpp"
#include "tools/level/command_line.hpp"

namespace {

using vora::Json;

// Scripts can tell the failures apart: 2 for an error thrown anywhere in a command, 3 when the
// single seed asked for is rejected, 4 when a run over many seeds ends without a level.
constexpr int kExitBadInput = 2;
constexpr int kExitRejected = 3;
constexpr int kExitExhausted = 4;

/// Bad input: reported on one line, exit 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using vora::level_tool::BakeOptions;
using vora::level_tool::ParamsChoice;

// The wrapper holds the chosen set first, so GetParameters falls back to it.
std::vector<vora::LevelGeneratorParameters> ResolveParams(const ParamsChoice& choice, int32_t& idOut) {
    // A file wins over an id: its set is the only one returned and its own id goes to idOut, so
    // the later lookup by id finds it.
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
    if (!found && choice.exactId)
        throw UsageError("no parameter set with id " + std::to_string(*choice.id) + " in " + choice.dir);
    // Only a choice without exactId gets here with a missing id. The warning goes to stderr, so
    // the JSON on stdout stays parseable.
    if (!found)
        std::fprintf(stderr, "warning: no parameter set with id %d; using the first set (id %d)\n",
                     *choice.id, static_cast<int>(sets.front().id));
    // The id asked for is handed out even when no set has it; GetParameters then falls back to the
    // first set, the one the warning names.
    idOut = *choice.id;
    return sets;
}

/// The wrapper over the chosen parameter sets, its generator set to the chosen one.
class ChosenGenerator {
public:
    // ResolveParams fills id_ as a side effect while wrapper_ is being built, so the body can
    // already look the set up by that id. The validators are initialised after the parameters are
    // assigned, so they are set up with the chosen set in place.
    explicit ChosenGenerator(const ParamsChoice& choice) : wrapper_(ResolveParams(choice, id_)) {
        auto& generator = wrapper_.levelGenerator();
        generator.parameters = wrapper_.GetParameters(id_);
        generator.InitializeValidators();
    }
    vora::LevelGenerator& generator() { return wrapper_.levelGenerator(); }

private:
    // Must stay declared above wrapper_. Members are initialised in declaration order, and
    // ResolveParams writes to this one during the initialisation of wrapper_; declared below, it
    // would be reset to 0 afterwards and the chosen id lost.
    int32_t id_ = 0;
    vora::LevelGeneratorWrapper wrapper_;
};

// Goes through the serialized record, so a generated level prints in the same form as a record
// that is decoded or read from a pack.
Json RecordJson(const vora::LevelModel& level) {
    return vora::ToJson(vora::LevelFactory::SerializeLevelModel(level));
}

// Tries exactly this seed and no other. A rejection leaves stdout empty and names the rejecting
// check on stderr. CmdDecode also ends here for codes that hold a parameter set and seed.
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

// Runs one seed search per level number, from first to first + count - 1, and prints each hit as
// it is found. The first level without a seed ends the run, but the lines before it stay valid
// output.
int CmdSearch(const ParamsChoice& choice, int32_t first, int32_t count) {
    if (count < 1) throw UsageError("--count must be at least 1");
    ChosenGenerator chosen(choice);
    auto& generator = chosen.generator();
    // Counted in 64 bits because the end may not fit in 32: with first 2147483647 and count 1 the
    // loop must stop at 2147483648.
    for (int64_t n = first; n < static_cast<int64_t>(first) + count; ++n) {
        vora::SeedSearch search(generator, static_cast<int32_t>(n));
        if (search.Run() != vora::SeedSearch::Status::Found) {
            // Pushes out the levels already found before the message, so that the order holds when
            // stdout and stderr go to the same place.
            std::cout.flush();
            std::fprintf(stderr, "Seed per level count exceeded!\n");
            return kExitExhausted;
        }
        Json line = Json::object();
        line["level"] = n;
        line["seed"] = search.seed();
        // attempt() counts from 0, so a level found by the first seed tried prints 1.
        line["attempts"] = search.attempt() + 1;
        std::cout << line.dump() << "\n";
    }
    return 0;
}

// The record of a date's puzzle; its parameter set and seed go to stderr, the record alone to stdout
// so that it plays with `play`.
int CmdDaily(ParamsChoice choice, const std::string& dateText) {
    const std::optional<vora::DailyDate> date = vora::ParseIsoDate(dateText);
    // Only the first 40 characters of a bad date are repeated, which keeps the error line short.
    if (!date)
        throw UsageError("--date: '" + dateText.substr(0, 40) +
                         "' is not a date of 1970..9999 as YYYY-MM-DD");
    choice.id = vora::kDailyParametersID;
    choice.exactId = true;
    ChosenGenerator chosen(choice);
    const std::optional<vora::DailyLevel> daily = vora::GenerateDailyLevel(chosen.generator(), *date);
    if (!daily) {
        std::fprintf(stderr, "no level of %s was accepted\n", date->ToIso().c_str());
        return kExitExhausted;
    }
    std::fprintf(stderr, "puzzle of %s: params %d, level %d, seed %d\n", date->ToIso().c_str(),
                 static_cast<int>(daily->parametersID), static_cast<int>(daily->levelNumber),
                 static_cast<int>(daily->seed));
    std::cout << RecordJson(*daily->level).dump() << "\n";
    return 0;
}

// Describes the board after a move. A null steps pointer, used for the opening state and for taps
// after the win, gives an empty "steps" array, so the key is present in every line.
Json MoveJson(int move, const vora::GameplayModel& model, const vora::GameplayTileData* steps) {
    Json j = Json::object();
    j["move"] = move;
    j["won"] = model.gameplayWon();
    // A model without points prints [0,0], so readers always find a pair.
    const auto points = model.Points().value_or(std::make_pair(0, 0));
    j["points"] = Json::array({points.first, points.second});
    Json stepList = Json::array();
    // One inner array per group, holding tile ids: groups of tile 4 and then tiles 5 and 7 print
    // as [[4],[5,7]].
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

// Replays the taps in order and prints one line for the opening state and one per tap, so three
// taps give four lines. All ids are checked before anything is printed; a wrong one leaves no
// partial replay on stdout.
int PlayLevel(std::unique_ptr<vora::LevelModel> level, const std::vector<int32_t>& taps) {
    for (int32_t id : taps)
        if (!level->GetTile(id)) throw UsageError("--tap " + std::to_string(id) + ": no tile has this id");
    // The model gets a plain pointer while this function keeps ownership. As a parameter, level is
    // destroyed after the local model, so the pointer stays valid throughout.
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

int CmdBake(const ParamsChoice& choice, const BakeOptions& o) {
    // Refused before the search: the file is replaced at the end (a pipe would not even be read).
    vora::CheckReplaceableFile(o.packs);
    int32_t id = 0;
    // ResolveParams sets id while the wrapper is built; the baker takes it below, so the two
    // statements cannot be swapped.
    vora::LevelGeneratorWrapper wrapper(ResolveParams(choice, id));
    vora::LevelPacksData packs = vora::LoadLevelPacksFile(o.packs);
    if (!packs.GetPack(o.pack))
        throw UsageError("--pack " + std::to_string(o.pack) + ": the file has " +
                         std::to_string(packs.NumPacks()) + " packs");
    vora::LevelBaker baker(wrapper, packs);
    baker.generatorParametersID = id;
    baker.levelPackID = o.pack;
    // A negative value, the default, means the index of the pack's last present level: a pack of
    // 20 levels gives 19.
    baker.fillUpTo = o.fillUpTo >= 0 ? o.fillUpTo : packs.GetPack(o.pack)->NumLevels() - 1;
    baker.enlargePackSize = o.enlarge;
    baker.minimumTaps = o.minTaps;
    baker.skipUnshippable = !o.keepUnshippable;
    baker.Bake();
    // The levels end up in packs, the object handed to the baker, which is why that same object is
    // saved and counted afterwards.
    baker.RunToEnd();
    // Whatever was found is kept, also when a later level ran out of seeds.
    vora::SaveLevelPacksFile(packs, o.packs);
    Json line = Json::object();
    line["pack"] = o.pack;
    line["baked"] = baker.bakedCount();
    line["skipped"] = baker.skippedCount();
    line["levels"] = packs.GetPack(o.pack)->NumLevels();
    std::cout << line.dump() << "\n";
    // Checked last, so exit 4 still comes with a saved file and a summary line.
    if (baker.failed()) {
        std::fprintf(stderr, "Seed per level count exceeded!\n");
        return kExitExhausted;
    }
    return 0;
}

// Generates every seed of the range once and prints a single summary object. Rejected seeds count
// only towards the acceptance rate and the "rejectedBy" tally; every other figure is taken from
// accepted levels.
int CmdStats(const ParamsChoice& choice, int32_t firstSeed, int32_t seeds) {
    if (seeds < 1) throw UsageError("--seeds must be at least 1");
    ChosenGenerator chosen(choice);
    auto& generator = chosen.generator();
    int accepted = 0, shippable = 0, wonAsLoaded = 0;
    int64_t taps = 0, tiles = 0;
    std::map<std::string, int> rejections;
    std::map<std::string, int64_t> kinds;
    std::map<std::string, int> sizes;
    // 64 bits for the same reason as in CmdSearch: the end of the range may lie beyond int32_t.
    for (int64_t s = firstSeed; s < static_cast<int64_t>(firstSeed) + seeds; ++s) {
        auto level = generator.Generate(static_cast<int32_t>(s));
        if (!level) {
            ++rejections[generator.lastRejectedBy()];
            continue;
        }
        ++accepted;
        // The key is width and height as text, so a 5 by 7 grid counts under "5x7".
        sizes[std::to_string(level->size().x) + "x" + std::to_string(level->size().y)]++;
        level->ForEachTile([&](const vora::TileModel& t) {
            ++kinds[vora::TileTypeName(t.tileType)];
            ++tiles;
        });
        const int32_t need = vora::MinimumTapsToSolve(*level);
        taps += need;
        const bool won = vora::IsWonAsLoaded(*level);
        if (won) ++wonAsLoaded;
        // The limit of 3 equals the default of BakeOptions::minTaps but is fixed here; a bake with
        // another minimum keeps a different share of levels than this figure suggests.
        if (!won && need >= 3) ++shippable;
    }
    Json out = Json::object();
    out["parametersID"] = generator.parameters.id;
    out["seeds"] = seeds;
    out["accepted"] = accepted;
    // seeds is at least 1 here, so the division is defined: 500 accepted of 2000 gives 0.25.
    out["acceptanceRate"] = static_cast<double>(accepted) / seeds;
    out["shippable"] = shippable;
    out["wonAsLoaded"] = wonAsLoaded;
    out["rejectedBy"] = rejections;
    Json k = Json::object();
    // Averages are per accepted level, not per seed: 12000 tiles in 500 accepted levels print as
    // 24.0. Without accepted levels the totals print 0.0 instead of dividing by zero.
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
    // entry points into packs, so packs must outlive every use of it below.
    const vora::LevelConfig* entry = packs.GetLevel(pack, levelIndex);
    if (!entry)
        throw UsageError("pack " + std::to_string(pack) + " has no level " + std::to_string(levelIndex));
    // A pack holds two kinds of entry: a baked one stores only a seed and parameter set and has to
    // be generated again, while a full record is printed as it is.
    if (const auto* baked = dynamic_cast<const vora::BakedLevelConfig*>(entry)) {
        int32_t id = 0;
        ParamsChoice c = choice;
        // Without a set on the command line the entry's own set is used. This works on a copy
        // because the caller's choice is const.
        if (c.file.empty() && !c.id) c.id = baked->parametersID;
        vora::LevelGeneratorWrapper wrapper(ResolveParams(c, id));
        auto level = wrapper.RegenerateLevel(baked->seed, baked->parametersID);
        if (!level) {
            std::fprintf(stderr, "seed %d rejected by %s\n", baked->seed,
                         wrapper.levelGenerator().lastRejectedBy().c_str());
            return kExitRejected;
        }
        auto record = vora::LevelFactory::SerializeLevelModel(*level);
        // Stars and the tutorial flag are stored with the pack entry, so they are copied onto the
        // regenerated record; otherwise the output would lose them.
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

int CmdCode(const vora::level_tool::CommandLine& c) {
    if (c.codeParams && !c.codeFile.empty())
        throw UsageError("give a record file or --params and --seed, not both");
    if (c.codeParams) {
        const std::string code = vora::EncodeLevelCode(vora::GeneratedLevelCode{*c.codeParams, *c.codeSeed});
        // A code names a level only when its seed makes one.
        ParamsChoice choice = c.params;
        choice.id = *c.codeParams;
        choice.exactId = true;
        ChosenGenerator chosen(choice);
        if (!chosen.generator().Generate(*c.codeSeed)) {
            std::fprintf(stderr, "seed %d rejected by %s\n", *c.codeSeed,
                         chosen.generator().lastRejectedBy().c_str());
            return kExitRejected;
        }
        std::cout << code << "\n";
        return 0;
    }
    if (c.codeFile.empty()) throw UsageError("a record file or --params and --seed is required");
    std::cout << vora::EncodeLevelCode(vora::LoadLevelRecordFile(c.codeFile)) << "\n";
    return 0;
}

// A code holds either a whole record, printed directly, or a parameter set and seed, generated
// anew. The second kind can therefore still end with exit 3 when the seed is rejected.
int CmdDecode(const vora::level_tool::CommandLine& c) {
    const vora::DecodedLevelCode decoded = vora::DecodeLevelCode(c.codeText);
    if (const auto* record = std::get_if<vora::SerializedLevelModel>(&decoded)) {
        std::cout << vora::ToJson(*record).dump() << "\n";
        return 0;
    }
    const auto& generated = std::get<vora::GeneratedLevelCode>(decoded);
    // Starts from an empty choice and takes over only the folder, so no parameter file or id from
    // the command line can override the set named by the code.
    ParamsChoice choice;
    choice.id = generated.parametersID;
    choice.dir = c.params.dir;
    choice.exactId = true;
    return CmdGenerate(choice, generated.seed);
}

int RunTool(int argc, char** argv) {
    using vora::level_tool::Command;
    try {
        const vora::level_tool::CommandLine c = vora::level_tool::ParseCommandLine(argc, argv);
        // Set when the parser has already printed the help or reported bad options, so nothing
        // more is printed here.
        if (c.exitCode) return *c.exitCode;
        switch (c.command) {
            case Command::Generate:
                return CmdGenerate(c.params, c.seed);
            case Command::Search:
                return CmdSearch(c.params, c.level, c.count);
            case Command::Play:
                return CmdPlay(c.playFile, c.taps);
            case Command::Bake:
                return CmdBake(c.params, c.bake);
            case Command::Stats:
                return CmdStats(c.params, c.firstSeed, c.seeds);
            case Command::PackLevel:
                return CmdPackLevel(c.params, c.packsFile, c.pack, c.packLevel);
            case Command::Code:
                return CmdCode(c);
            case Command::Decode:
                return CmdDecode(c);
            case Command::Daily:
                return CmdDaily(c.params, c.dailyDate);
        }
    } catch (const std::exception& e) {
        std::string msg = e.what();
        // Line breaks become spaces before the escaping, so a message of several lines reads as
        // one sentence instead of showing escaped breaks.
        for (char& c : msg)
            if (c == '\n') c = ' ';
        std::fprintf(stderr, "vora-level: %s\n", vora::EscapeControlBytes(msg).c_str());
        return kExitBadInput;
    }
    // Reached only if the command matches no case of the switch.
    return kExitBadInput;
}

}  // namespace

int main(int argc, char** argv) {
    // Comes first, so that log lines do not mix with the tool's own output.
    vora::Log::SetConsoleEnabled(false);
    if (!vora::StandardOutputIsOpen("vora-level")) return 1;
    // The tool runs to its end before FinishStandardOutput is called with its exit status, so all
    // output has been written by then.
    return vora::FinishStandardOutput("vora-level", RunTool(argc, argv));
}
