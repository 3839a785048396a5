// Level codes (generation/level_code): a code the decoder accepts names a generated level or a
// record that passes the record check; a decoded record encodes to a code that decodes to the
// same record. An input that starts with '#' is packed bytes given their checksum, so mutations
// reach the unpacking instead of stopping at the CRC.
#include <string>
#include <variant>
#include <vector>

#include "fuzz_harness.hpp"
#include "generation/level_code.hpp"
#include "puzzle/level_record_check.hpp"

namespace vora::fuzz {

VORA_FUZZ_HARNESS(level_code) {
    std::string code(input);
    if (!input.empty() && input[0] == '#')
        code = WrapPackedLevel(std::vector<uint8_t>(input.begin() + 1, input.end()));
    DecodedLevelCode decoded;
    try {
        decoded = DecodeLevelCode(code);
    } catch (const LevelCodeError&) {
        return;
    }
    if (const auto* generated = std::get_if<GeneratedLevelCode>(&decoded)) {
        if (generated->parametersID < 0 || generated->seed < 0)
            Fail("a generated code with a negative number");
        const DecodedLevelCode again = DecodeLevelCode(EncodeLevelCode(*generated));
        if (std::get<GeneratedLevelCode>(again) != *generated) Fail("a generated code does not round-trip");
        return;
    }
    const auto& record = std::get<SerializedLevelModel>(decoded);
    try {
        CheckLevelRecord(record, "decoded");
    } catch (const LevelRecordError& e) {
        Fail(std::string("a decoded record fails the record check: ") + e.what());
    }
    std::string again;
    try {
        again = EncodeLevelCode(record);
    } catch (const LevelCodeError& e) {
        Fail(std::string("a decoded record cannot be encoded: ") + e.what());
    }
    if (ToJsonText(std::get<SerializedLevelModel>(DecodeLevelCode(again))) != ToJsonText(record))
        Fail("a decoded record does not round-trip");
}

}  // namespace vora::fuzz
