/*
 * Reads level packs from JSON into shared level entries, answers lookups and star totals on them,
 * and writes them back. Loading parses the pack file, then turns each entry into a baked or record
 * configuration, fetching file-backed records relative to the pack's folder. A slot's position is
 * its level number, so null and skipped entries still take up a place. Saving reverses this:
 * file-backed records are written to their own files first, and the pack file that refers to them
 * comes last.
 */
#include "generation/level_pack_data.hpp"

#include <cstdio>
#include <filesystem>

#include "engine/core/error.hpp"
#include "engine/core/saturating.hpp"
#include "engine/core/text_file.hpp"
#include "puzzle/level_record_check.hpp"

namespace vora {
namespace fs = std::filesystem;

// Gives null both for an id out of range and for an empty slot; callers that must tell them apart
// compare the id with NumLevels().
const LevelConfig* LevelPackData::GetLevel(int32_t levelID) const {
    if (levelID < 0 || levelID >= NumLevels()) return nullptr;
    return levels[static_cast<size_t>(levelID)].get();
}

// A cached value of -1 means not computed yet. SetLevel resets it, but levels is public, so code
// that edits the vector or an entry's stars directly must call InvalidateTotals or the old sum is
// returned. Empty slots add nothing.
int32_t LevelPackData::TotalStars() const {
    if (totalStars_ < 0) {
        int32_t sum = 0;
        for (const auto& l : levels)
            if (l) sum = SaturatingAdd(sum, l->stars);
        totalStars_ = sum;
    }
    return totalStars_;
}

// An id outside the list is not kept as a position: id 9 in a pack of three entries is appended as
// entry 3, and so is a negative id. A null level makes the slot empty.
void LevelPackData::SetLevel(int32_t id, std::shared_ptr<LevelConfig> level) {
    if (id >= 0 && id < NumLevels())
        levels[static_cast<size_t>(id)] = std::move(level);
    else
        levels.push_back(std::move(level));
    totalStars_ = -1;
}

// The pointer refers to an element of levelPacks, so it becomes invalid when that vector is
// reallocated.
const LevelPackData* LevelPacksData::GetPack(int32_t packID) const {
    if (packID < 0 || packID >= NumPacks()) return nullptr;
    return &levelPacks[static_cast<size_t>(packID)];
}

LevelPackData* LevelPacksData::GetPack(int32_t packID) {
    if (packID < 0 || packID >= NumPacks()) return nullptr;
    return &levelPacks[static_cast<size_t>(packID)];
}

const LevelConfig* LevelPacksData::GetLevel(int32_t packID, int32_t levelID) const {
    const LevelPackData* pack = GetPack(packID);
    return pack ? pack->GetLevel(levelID) : nullptr;
}

// Adds up the packs' own cached totals and keeps no cache itself, so a change in one pack shows up
// once that pack's total has been reset.
int32_t LevelPacksData::TotalStars() const {
    int32_t sum = 0;
    for (const auto& p : levelPacks) sum = SaturatingAdd(sum, p.TotalStars());
    return sum;
}

namespace {

// Plain relative paths below the pack folder only.
void CheckRelative(const std::string& file, const std::string& where) {
    // The test looks at the path's text, part by part. Even a/../b.json is refused, although it
    // would resolve to a place inside the folder.
    const fs::path p(file);
    if (file.empty() || p.is_absolute()) throw GeneralError(where + ": record file must be a relative path");
    for (const auto& part : p)
        if (part == "..") throw GeneralError(where + ": record file must not leave the pack folder");
}

// One level entry; GeneralError naming `where` when it cannot be used.
std::shared_ptr<LevelConfig> ParseEntry(const Json& lj, const std::string& where,
                                        const std::string& baseFolder) {
    // The kind is verified before the try block because the branches below depend on it; a missing
    // or non-text kind gets its own message.
    if (!lj.is_object() || !lj.contains("kind") || !lj["kind"].is_string())
        throw GeneralError(where + ": expected an entry with a \"kind\"");
    const std::string kind = lj["kind"].get<std::string>();
    // Values of the wrong JSON type throw the library's exception, which is turned into a
    // GeneralError naming the entry. ParseLevelPacks catches only GeneralError around this call,
    // so without the conversion one bad value would stop the whole load.
    try {
        if (kind == "baked") {
            auto e = std::make_shared<BakedLevelConfig>();
            FromJsonOverwrite(lj, *e);
            return e;
        }
        if (kind == "record") {
            auto e = std::make_shared<RecordLevelConfig>();
            // When an entry has both "file" and "record", the file is used and the inline record
            // is ignored.
            if (lj.contains("file")) {
                e->file = lj["file"].get<std::string>();
                CheckRelative(e->file, where);
                const std::string path = (fs::path(baseFolder) / e->file).string();
                // Assigning through the base reference replaces only the record part, so the file
                // name stored just before stays in the entry.
                static_cast<SerializedLevelModel&>(*e) = LoadLevelRecordFile(path);
            } else if (lj.contains("record")) {
                static_cast<SerializedLevelModel&>(*e) = ReadLevelRecord(lj["record"], where);
            } else {
                throw GeneralError(where + ": a record entry needs \"file\" or \"record\"");
            }
            // The pack's own stars and tutorial mark win over the record's.
            if (lj.contains("stars")) {
                // Has to follow the record assignment above, which would otherwise overwrite the
                // pack's value with the record's own stars.
                e->stars = ReadJsonInteger<int32_t>(lj["stars"], "stars");
                e->CheckJsonRead();
            }
            if (lj.contains("isTutorial")) e->isTutorial = lj["isTutorial"].get<bool>();
            return e;
        }
    } catch (const nlohmann::json::exception& ex) {
        throw GeneralError(where + ": " + ex.what());
    }
    throw GeneralError(where + ": unknown entry kind \"" + kind + "\"");
}

}  // namespace

LevelPacksData ParseLevelPacks(const Json& json, const std::string& source, const std::string& baseFolder,
                               std::vector<std::string>* skipped) {
    LevelPacksData out;
    if (!json.is_object() || !json.contains("levelPacks") || !json["levelPacks"].is_array())
        throw GeneralError(source + ": expected an object with a \"levelPacks\" array");
    // Without `skipped` the first problem throws; with it, what is unusable is left out and told.
    auto problem = [skipped](const std::string& message) {
        // Throwing here leaves ParseLevelPacks at once, so the recovery steps after each call to
        // problem run only when a skipped list was given.
        if (!skipped) throw GeneralError(message);
        skipped->push_back(message);
    };
    int packIndex = 0;
    for (const auto& pj : json["levelPacks"]) {
        // Pack and level positions in messages count from 0, matching the ids that GetPack and
        // GetLevel take.
        const std::string packWhere = source + ": pack " + std::to_string(packIndex++);
        LevelPackData pack;
        if (!pj.is_object()) {
            problem(packWhere + ": expected an object");
            // An empty pack is stored in place of the unusable one so that later packs keep their
            // ids.
            out.levelPacks.push_back(std::move(pack));
            continue;
        }
        // A bad title or colour costs only these fields; with a skipped list the levels below are
        // still read. If the title throws, the colour is not read and stays at its default.
        try {
            if (pj.contains("title")) pack.title = pj["title"].get<std::string>();
            if (pj.contains("color")) FromJsonOverwrite(pj["color"], pack.color);
        } catch (const nlohmann::json::exception& e) {
            problem(packWhere + ": " + e.what());
        }
        if (pj.contains("levels") && !pj["levels"].is_array()) {
            problem(packWhere + ": \"levels\" must be an array");
        } else if (pj.contains("levels")) {
            int levelIndex = 0;
            for (const auto& lj : pj["levels"]) {
                const std::string where = packWhere + ", level " + std::to_string(levelIndex++);
                // A null entry is a valid empty slot, so it is stored without being reported as a
                // problem.
                if (lj.is_null()) {
                    pack.levels.push_back(nullptr);
                    continue;
                }
                try {
                    pack.levels.push_back(ParseEntry(lj, where, baseFolder));
                } catch (const GeneralError& e) {
                    problem(e.what());
                    pack.levels.push_back(nullptr);  // the slot stays, so later levels keep their numbers
                }
            }
        }
        out.levelPacks.push_back(std::move(pack));
    }
    return out;
}

LevelPacksData LoadLevelPacksFile(const std::string& path, std::vector<std::string>* skipped) {
    Json json;
    try {
        // Only parsing errors are converted here; an error raised while reading the file passes
        // through unchanged.
        json = Json::parse(ReadTextFile(path));
    } catch (const nlohmann::json::exception& e) {
        throw GeneralError(path + ": malformed JSON: " + e.what());
    }
    // The pack file's own folder is the base for record files: records/a.json named in
    // data/packs.json is read from data/records/a.json.
    return ParseLevelPacks(json, path, fs::path(path).parent_path().string(), skipped);
}

Json LevelPacksToJson(const LevelPacksData& packs) {
    Json root = Json::object();
    Json list = Json::array();
    for (const auto& pack : packs.levelPacks) {
        Json pj = Json::object();
        pj["title"] = pack.title;
        pj["color"] = ToJson(pack.color);
        Json levels = Json::array();
        for (const auto& entry : pack.levels) {
            if (!entry) {
                levels.push_back(nullptr);
            } else if (auto* baked = dynamic_cast<const BakedLevelConfig*>(entry.get())) {
                Json e = Json::object();
                e["kind"] = "baked";
                const Json fields = ToJson(*baked);
                // The entry's fields are copied next to "kind" in one flat object, the layout
                // ParseEntry reads back.
                for (auto it = fields.begin(); it != fields.end(); ++it) e[it.key()] = it.value();
                levels.push_back(e);
            } else if (auto* rec = dynamic_cast<const RecordLevelConfig*>(entry.get())) {
                Json e = Json::object();
                e["kind"] = "record";
                // Stars and the tutorial mark are written on the entry itself as well as in the
                // record, because ParseEntry lets the entry's values win.
                e["stars"] = rec->stars;
                e["isTutorial"] = rec->isTutorial;
                if (!rec->file.empty())
                    e["file"] = rec->file;
                else
                    e["record"] = ToJson(static_cast<const SerializedLevelModel&>(*rec));
                levels.push_back(e);
            } else if (auto* plain = dynamic_cast<const SerializedLevelModel*>(entry.get())) {
                // Reached only for a record model that is not a RecordLevelConfig. That type
                // derives from SerializedLevelModel, so it must be tested first or its file
                // reference would be lost. On loading, this entry comes back as a
                // RecordLevelConfig with an empty file.
                Json e = Json::object();
                e["kind"] = "record";
                e["stars"] = plain->stars;
                e["isTutorial"] = plain->isTutorial;
                e["record"] = ToJson(*plain);
                levels.push_back(e);
            }
        }
        pj["levels"] = levels;
        // The totals are derived output: ParseLevelPacks does not read them, and they are summed
        // again from the entries when asked for.
        pj["totalStars"] = pack.TotalStars();
        list.push_back(pj);
    }
    root["levelPacks"] = list;
    root["totalStars"] = packs.TotalStars();
    return root;
}

void SaveLevelPacksFile(const LevelPacksData& packs, const std::string& path) {
    const fs::path base = fs::path(path).parent_path();
    // Holds plain pointers to entries owned by packs, which outlive this call. Inline records are
    // not collected, since LevelPacksToJson embeds them in the pack file.
    std::vector<std::pair<fs::path, const RecordLevelConfig*>> records;
    for (const auto& pack : packs.levelPacks)
        for (const auto& entry : pack.levels)
            if (auto* rec = dynamic_cast<const RecordLevelConfig*>(entry.get()); rec && !rec->file.empty()) {
                // Parsed entries have passed this check already, but file can also be set in code,
                // so it is tested again before it becomes a write target.
                CheckRelative(rec->file, path);
                records.emplace_back(base / rec->file, rec);
            }
    // Every target is checked before the first is written, so a refused one leaves all as they were.
    CheckReplaceableFile(path);
    for (const auto& [target, rec] : records) CheckReplaceableFile(target.string());
    for (const auto& [target, rec] : records) {
        std::error_code ec;
        fs::create_directories(target.parent_path(), ec);
        ReplaceFile(target.string(), ToJson(static_cast<const SerializedLevelModel&>(*rec)).dump(2) + "\n");
    }
    // Written after the records, so an exception from one of them leaves the previous pack file in
    // place, and a new pack file does not refer to records still waiting to be written.
    ReplaceFile(path, LevelPacksToJson(packs).dump(2) + "\n");
}

}  // namespace vora
