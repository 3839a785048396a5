#pragma once
// Level pack configuration: which packs exist and which level entries each holds.
// An entry is a stored level record or a seed with a parameter-set id; an empty
// slot (a pack still being baked) holds no entry.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "puzzle/level_record.hpp"

namespace vora {

/// A generated level stored as nothing but a seed and a parameter-set id.
struct BakedLevelConfig : LevelConfig {
    int32_t seed = 0;
    int32_t parametersID = 0;

    VORA_JSON_DERIVED(BakedLevelConfig, LevelConfig, seed, parametersID)
};

/// A stored record entry; `file` is where it lives relative to the pack file (empty: inline).
struct RecordLevelConfig : SerializedLevelModel {
    std::string file;
};

/// RGBA colour with float channels in 0..1.
struct PackColor {
    float r = 1, g = 1, b = 1, a = 1;
    VORA_JSON(PackColor, r, g, b, a)
};

/// One pack: title key, colour and its ordered level entries.
struct LevelPackData {
    std::string title;
    PackColor color;
    std::vector<std::shared_ptr<LevelConfig>> levels;

    int32_t NumLevels() const { return static_cast<int32_t>(levels.size()); }
    /// The entry, or none when out of range or an empty slot.
    const LevelConfig* GetLevel(int32_t levelID) const;
    /// Sum of the entries' stars (computed once, then cached).
    int32_t TotalStars() const;
    /// Replaces entry `id` when it exists, else appends.
    void SetLevel(int32_t id, std::shared_ptr<LevelConfig> level);
    void InvalidateTotals() const { totalStars_ = -1; }

private:
    mutable int32_t totalStars_ = -1;
};

/// Every pack of the game, in order.
struct LevelPacksData {
    std::vector<LevelPackData> levelPacks;

    int32_t NumPacks() const { return static_cast<int32_t>(levelPacks.size()); }
    const LevelPackData* GetPack(int32_t packID) const;
    LevelPackData* GetPack(int32_t packID);
    const LevelConfig* GetLevel(int32_t packID, int32_t levelID) const;
    int32_t TotalStars() const;
};

/// Reads a pack file; record entries with a "file" are read (and checked) relative to it.
/// Throws GeneralError naming the file and the entry for anything unusable. With `skipped`, only a
/// file that is unreadable or not a pack file throws: an unusable entry becomes an empty slot (a
/// pack that is not an object, a pack without levels) and its one-line reason is added to `skipped`.
LevelPacksData LoadLevelPacksFile(const std::string& path, std::vector<std::string>* skipped = nullptr);
LevelPacksData ParseLevelPacks(const Json& json, const std::string& source, const std::string& baseFolder,
                               std::vector<std::string>* skipped = nullptr);
/// The pack file's JSON; record entries with a "file" are written as references.
Json LevelPacksToJson(const LevelPacksData& packs);
/// Writes the pack file atomically (ReplaceFile: temporary file, then rename) and every file-backed
/// record; NotReplaceableError, before anything is written, when one of them is no regular file.
void SaveLevelPacksFile(const LevelPacksData& packs, const std::string& path);

}  // namespace vora
