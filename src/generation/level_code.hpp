#pragma once
// Level codes: short texts that name a level and can be copied around.
//
//   V1-<parameter set>-<seed>   a generated level, e.g. "V1-4-81233"
//   R1-<base64url>              a drawn level: the record packed bit by bit, then a CRC-16
//
// A packed record keeps every field of the record (tile order, ids, side order, layer values);
// the usual records (tiles in column order, sides in N, E, S, W order, ids x * height + y) take
// about ten bits a tile, so a 9x12 level fits in 200 characters. Decoding checks the checksum
// and the record (level_record_check) and never builds anything from a bad code.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/error.hpp"
#include "puzzle/level_record.hpp"

namespace vora {

/// A code that cannot be read: malformed, a bad checksum, an unknown version or a bad record.
class LevelCodeError : public GeneralError {
public:
    using GeneralError::GeneralError;
};

/// The level of a parameter set and a seed.
struct GeneratedLevelCode {
    int32_t parametersID = 0;
    int32_t seed = 0;

    friend bool operator==(const GeneratedLevelCode&, const GeneratedLevelCode&) = default;
};

/// What a code names.
using DecodedLevelCode = std::variant<GeneratedLevelCode, SerializedLevelModel>;

/// Version written into new codes.
inline constexpr int kLevelCodeVersion = 1;

/// Longest code, in characters, that is written or read. A drawn level of the editor's largest
/// grid takes a few hundred; a full 64x64 record written as drawn about 6,800; records with their
/// own ids or play state on a large grid can take more and have no code.
inline constexpr size_t kMaxLevelCodeLength = 8192;

/// "V1-<id>-<seed>"; LevelCodeError for a negative id or seed.
std::string EncodeLevelCode(const GeneratedLevelCode& level);
/// "R1-..." of a record; LevelCodeError when the record fails the record check or its code would
/// be longer than kMaxLevelCodeLength.
std::string EncodeLevelCode(const SerializedLevelModel& record);
/// The "R1-" text of packed bytes with their checksum; tests feed the decoder packed bytes of their own.
std::string WrapPackedLevel(std::vector<uint8_t> packed);
/// The level a code names; LevelCodeError (one line) for anything else.
DecodedLevelCode DecodeLevelCode(std::string_view code);

}  // namespace vora
