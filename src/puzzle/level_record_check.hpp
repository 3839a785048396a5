#pragma once
// Checks level records read from files before any level is built from them.
#include <cstddef>
#include <string>

#include "engine/core/error.hpp"
#include "puzzle/level_record.hpp"

namespace vora {

/// A level record that cannot be used; the message names the file and the tile.
class LevelRecordError : public GeneralError {
public:
    using GeneralError::GeneralError;
};

/// Largest grid side a record may have.
inline constexpr int32_t kMaxGridSide = 64;

/// Most connection layers a tile may have (one a side).
inline constexpr size_t kMaxTileLayers = 4;

/// Throws LevelRecordError when the record breaks a rule a level relies on (the grid and the
/// tiles' cells and sides, then CheckLevelRecordContent).
void CheckLevelRecord(const SerializedLevelModel& record, const std::string& source);
/// Throws LevelRecordError when the record has no tiles, two tiles with one id, a negative colour
/// or a tile with more than kMaxTileLayers layers.
void CheckLevelRecordContent(const SerializedLevelModel& record, const std::string& source);
/// Parses and checks a record from JSON text; `source` names it in errors.
SerializedLevelModel ParseLevelRecord(const std::string& text, const std::string& source);
/// As ParseLevelRecord from a JSON value.
SerializedLevelModel ReadLevelRecord(const Json& json, const std::string& source);
/// Reads, parses and checks a record file.
SerializedLevelModel LoadLevelRecordFile(const std::string& path);

}  // namespace vora
